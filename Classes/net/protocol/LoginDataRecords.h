#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The messages of the player family that their handlers read themselves. Those that the player model takes
// whole are in PlayerAnswers.h.

/// Ends the player's data at login.
struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_FLAG : Response<MsgId::RespPlayerDataFlag> {
    static constexpr uint8_t kComplete = 1;

    uint8_t ready = 0;
};
static_assert(sizeof(MSG_RESP_PLAYER_DATA_FLAG) == 5);

/// The first story task, which is the choice of the starting pet.
constexpr uint16_t kStartingPetTask = 10000;

/// The base ids of a new player's heroes, by the slot of the first formation that each takes.
constexpr std::array<uint16_t, kFormationSlots> kStarterHeroes{123, 27, 15, 1};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_TASK : Response<MsgId::RespPlayerDataTask> {
    uint8_t count = 0;
    WireArray<T_Task_DB, roomFrom<T_Task_DB>(5)> entries;

    auto tasks() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] StoredProp {
    uint16_t id = 0;
    uint8_t count = 0;
};
static_assert(sizeof(StoredProp) == 3);

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_PROPS_STORE : Response<MsgId::RespPlayerDataPropsStore> {
    uint8_t count = 0;
    WireArray<StoredProp, roomFrom<StoredProp>(5)> entries;

    auto props() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

/// What the attribute push sets.
enum class PlayerAttribute : uint8_t {
    Gold = 0,
    Diamonds = 1,
    Stamina = 2,
    Experience = 3,
    Level = 4,
    StaminaRecoverSeconds = 5,
    FriendshipPoints = 6,
    SoulStones = 7,
    ElitePlays = 8,
    TowerPlays = 9,
    TowerResets = 16,
    TowerFloor = 17,  // the next to fight, from 1
    TowerPlaysBought = 18,
    TowerBestFloor = 19,
    BossChallenges = 20,
    BossRestoreSeconds = 21,
    GodJade = 22,
    BossCoins = 24,
    BossShopPurchases = 25,
    MysteryShopRefreshed = 26,
};

/// The attribute push. Despite its name it is about the player, not a hero.
struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_HERO_BASE : Response<MsgId::RespPlayerDataHeroBase> {
    PlayerAttribute kind{};
    int32_t value = 0;

    /// The level and the daily counters fill only the first byte.
    uint8_t byteValue() const { return static_cast<uint8_t>(value); }
    /// The tower attempts bought today fill two.
    uint16_t wordValue() const { return static_cast<uint16_t>(value); }
};
static_assert(sizeof(MSG_RESP_PLAYER_DATA_HERO_BASE) == 9);

struct [[gnu::packed]] MSG_REQUEST_PLAYER_NAME : SequencedRequest<MsgId::RequestPlayerName> {
    FixedText<32> name;
};
static_assert(sizeof(MSG_REQUEST_PLAYER_NAME) == 40);

/// Any other value is a failure as well.
enum class NameResult : uint8_t { Accepted = 0, NotAllowed = 1, Taken = 2 };

struct [[gnu::packed]] MSG_RESP_PLAYER_NAME : Response<MsgId::RespPlayerName> {
    NameResult result = NameResult::Accepted;
};
static_assert(sizeof(MSG_RESP_PLAYER_NAME) == 5);

struct [[gnu::packed]] MSG_REQUEST_LASTS_LOGIN_REWARD : SequencedRequest<MsgId::RequestLastsLoginReward> {
    uint32_t day = 0;  // 1 to 7
};
static_assert(sizeof(MSG_REQUEST_LASTS_LOGIN_REWARD) == 12);

using MSG_RESP_LASTS_LOGIN_REWARD = ResultResponse<MsgId::RespLastsLoginReward>;

struct [[gnu::packed]] MSG_REQUEST_AID_PLAYER : SequencedRequest<MsgId::RequestAidPlayer> {
    uint8_t paidRefresh = 0;
};
static_assert(sizeof(MSG_REQUEST_AID_PLAYER) == 9);

struct [[gnu::packed]] MSG_RESP_AID_PLAYER : Response<MsgId::RespAidPlayer> {
    static constexpr uint8_t kSuccess = 1;

    uint8_t result = 0;
    uint8_t count = 0;
    int32_t validSeconds = 0;
    WireArray<MSG_AID_DB, roomFrom<MSG_AID_DB>(10)> entries;

    auto players() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_REQUEST_GUIDE_FINISHED : SequencedRequest<MsgId::RequestGuideFinished> {
    int32_t progress = 0;  // the bits of all finished guides
    Unused<4> unused;
};
static_assert(sizeof(MSG_REQUEST_GUIDE_FINISHED) == 16);

struct [[gnu::packed]] MSG_REQUEST_FORMATION_HERO : PlainRequest<MsgId::RequestFormationHero> {
    uint8_t index = 0;
    WireArray<uint32_t, kFormationSlots> onlyIds;
};
static_assert(sizeof(MSG_REQUEST_FORMATION_HERO) == 21);

using MSG_RESP_FORMATION_HERO = ResultResponse<MsgId::RespFormationHero>;

struct [[gnu::packed]] MSG_RESP_ADD_HEROGRAPH : Response<MsgId::RespAddHeroGraph> {
    uint16_t atlasId = 0;
};
static_assert(sizeof(MSG_RESP_ADD_HEROGRAPH) == 6);

struct [[gnu::packed]] MSG_RESP_UPDATE_ITEM : Response<MsgId::RespUpdateItem> {
    MSG_ITEM_DB item;  // with its new count
};
static_assert(sizeof(MSG_RESP_UPDATE_ITEM) == 8);
