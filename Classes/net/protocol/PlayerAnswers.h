/*
 * Lays out, byte for byte, the player's state at login and the exchange that fetches other
 * players' cards. The list records share one shape: a count, an array of entries, an accessor for
 * the counted entries and wireSize for the bytes in use. The number given to roomFrom is the byte
 * offset of the array, so a field added before it must raise that number by its size. Packing
 * leaves fields unaligned: copy a value out instead of keeping a pointer to it.
 */
#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The player's data as the game server sends it at login, and other players' cards.

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_BASE : Response<MsgId::RespPlayerDataBase> {
    static constexpr std::size_t kStarRewardWorlds = 30;

    int64_t userId = 0;
    uint8_t level = 0;
    Unused<1> unused1;
    FixedText<32> name;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t soul = 0;
    int32_t credit = 0;
    // MSG_RESP_PAY later brings only increases for this field and the next two, so the values
    // received here are the base to which they are added.
    int32_t freeCredit = 0;
    int32_t chargedCredit = 0;
    float cash = 0;
    int32_t friendship = 0;
    int32_t stamina = 0;
    int32_t guideProgress = 0;
    Unused<4> unused2;
    uint8_t boughtHeroGrids = 0;
    // The reward of day 3 is claimed when claimedLoginDays & (1u << 3), that is 8, is not zero.
    // The 32 bits reach no further than day 31.
    uint32_t claimedLoginDays = 0;  // bit d: the reward of day d
    int32_t consecutiveLoginDays = 0;
    int32_t totalLoginDays = 0;
    int32_t staminaRecoverSeconds = 0;
    uint8_t currentFormation = 0;
    // Formation first, then slot: formations[2][0] is the captain of the third formation.
    // juniorFormations below uses the same first index.
    WireArray<WireArray<uint32_t, kFormationSlots>, kFormationCount> formations;
    int32_t freeDrawSeconds = 0;
    Unused<4> unused3;
    uint8_t giftsReceivedToday = 0;
    Unused<1> unused4;
    uint8_t elitePlays = 0;
    uint8_t monthCardType = 0;
    int64_t monthCardEndTime = 0;
    int64_t monthCardClaimTime = 0;
    uint8_t towerPlays = 0;
    uint8_t towerResets = 0;
    uint8_t towerFloor = 0;
    uint8_t towerBestFloor = 0;
    int32_t towerSweepSeconds = 0;
    uint8_t towerPlaysBought = 0;
    Unused<1> unused5;
    int32_t bossChallenges = 0;
    int32_t bossRestoreSeconds = 0;
    Unused<1> unused6;
    int32_t godJade = 0;
    uint8_t adShareSwitch = 0;
    uint8_t iosShareSwitch = 0;
    Unused<4> unused7;
    uint8_t adPaySwitch = 0;
    uint8_t iosPaySwitch = 0;
    int32_t bossCoins = 0;
    uint8_t bossShopPurchases = 0;
    uint8_t mysteryShopRefreshed = 0;
    uint8_t notificationsAllowed = 0;
    Unused<1> unused8;
    int64_t serverTime = 0;
    WireArray<WireArray<uint32_t, kJuniorSlots>, kFormationCount> juniorFormations;
    // Pairs by index with starRewardStates, whose entries mean nothing from the first 0 here
    // onwards. A full list has no 0 to end it, so a loop must also stop at kStarRewardWorlds.
    WireArray<uint8_t, kStarRewardWorlds> starRewardWorlds;  // 0 ends the list
    WireArray<uint8_t, kStarRewardWorlds> starRewardStates;
    uint8_t bossChallengesBought = 0;
    uint8_t elitePurchases = 0;
};
static_assert(sizeof(MSG_RESP_PLAYER_DATA_BASE) == 469);

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_HERO : Response<MsgId::RespPlayerDataHero> {
    uint8_t count = 0;
    // The other lists here have no such marker. It lets the heroes span several messages, so count
    // is the number in this part and not the number owned.
    uint8_t lastPart = 0;
    WireArray<MSG_HERO_DB, roomFrom<MSG_HERO_DB>(6)> entries;

    auto heroes() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_ITEM : Response<MsgId::RespPlayerDataItem> {
    uint8_t count = 0;
    Unused<1> unused;
    WireArray<MSG_ITEM_DB, roomFrom<MSG_ITEM_DB>(6)> entries;

    auto items() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_HEROGRAPH : Response<MsgId::RespPlayerDataHeroGraph> {
    Unused<1> unused;
    // The count is the second byte after the head here and in the dungeon list, but the first in
    // the hero and item lists, so these records are not interchangeable.
    uint8_t count = 0;
    WireArray<uint16_t, roomFrom<uint16_t>(6)> entries;

    auto atlasIds() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_DUNGEON : Response<MsgId::RespPlayerDataDungeon> {
    Unused<1> unused;
    uint8_t count = 0;
    WireArray<MSG_DUNGEON_DB, roomFrom<MSG_DUNGEON_DB>(6)> entries;

    auto dungeons() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_AID : Response<MsgId::RespPlayerDataAid> {
    int32_t validSeconds = 0;
    uint8_t count = 0;
    WireArray<MSG_AID_DB, roomFrom<MSG_AID_DB>(9)> entries;

    auto players() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_KEEP_DUNGEON : Response<MsgId::RespPlayerDataKeepDungeon> {
    Unused<4> unused;
    // The same structure that the client reports after each round. Look at its dungeonId first:
    // with 0 there is no battle to resume, and the heroes and drops below have no meaning.
    BattleProgress progress;
    uint8_t aidPosition = kNoAidPosition;
    WireArray<BattleHeroState, kFormationSlots> heroes;
    uint8_t count = 0;
    // The entries start at 4 + 4 + 15 + 1 + 4 * 17 + 1 = 93. All four hero slots are always
    // present, so two drops end at byte 113.
    WireArray<T_Drop, roomFrom<T_Drop>(93)> entries;

    auto drops() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

/// Who asked for players' cards; the answer echoes it.
enum class CardPurpose : uint8_t { General = 0, TowerRank = 4, FarmFriends = 7 };

// Built on PlainRequest because purpose comes before the sequence, while SequencedRequest puts its
// own sequence straight after the head. At most ten players fit, so a longer list of ids needs
// several requests.
struct [[gnu::packed]] MSG_REQUEST_PLAYER_BASEINFO : PlainRequest<MsgId::RequestPlayerBaseInfo> {
    CardPurpose purpose = CardPurpose::General;
    uint32_t sequence = 0;
    uint8_t count = 0;
    WireArray<int64_t, 10> entries;

    auto userIds() const { return counted(entries, count); }
};
static_assert(sizeof(MSG_REQUEST_PLAYER_BASEINFO) == 90);

// Has no field for the request's sequence, so purpose is what leads the cards back to the part of
// the game that asked.
struct [[gnu::packed]] MSG_RESP_PLAYER_BASEINFO : Response<MsgId::RespPlayerBaseInfo> {
    CardPurpose purpose = CardPurpose::General;
    uint8_t count = 0;
    WireArray<MSG_PLAYER_BASE_DB, roomFrom<MSG_PLAYER_BASE_DB>(6)> entries;

    auto players() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_REQUEST_PLAYER_BASEINFO_SINGLE
    : SequencedRequest<MsgId::RequestPlayerBaseInfoSingle> {
    Unused<8> unused;
    // Looks a player up by name instead of id. The field has 32 bytes here and 36 on the card that
    // comes back.
    FixedText<32> name;
};
static_assert(sizeof(MSG_REQUEST_PLAYER_BASEINFO_SINGLE) == 48);

struct [[gnu::packed]] MSG_RESP_PLAYER_BASEINFO_SINGLE : ResultResponse<MsgId::RespPlayerBaseInfoSingle> {
    // Starts at byte 5, after the result, which must be checked before the card is used.
    MSG_PLAYER_BASE_DB player;
};
static_assert(sizeof(MSG_RESP_PLAYER_BASEINFO_SINGLE) == 164);
