#pragma once

#include "net/protocol/WireTypes.h"

// The records that travel inside messages and that the player model keeps as they came.

constexpr std::size_t kFormationCount = 4;
constexpr std::size_t kFormationSlots = 4;  // slot 0 is the captain
constexpr std::size_t kJuniorSlots = 10;

/// An owned hero.
struct [[gnu::packed]] MSG_HERO_DB {
    static constexpr uint16_t kAdvancePerStar = 100;

    uint32_t onlyId = 0;  // unique among the player's heroes
    uint8_t level = 0;
    uint16_t baseId = 0;   // the row of the hero table
    uint16_t advance = 0;  // stars * 100 + stage
    WireArray<uint16_t, 3> foster{};
    uint32_t exp = 0;
    Unused<4> unused{};

    static constexpr uint16_t advanceOf(uint8_t stars, uint8_t stage) {
        return static_cast<uint16_t>(stars * kAdvancePerStar + stage);
    }
    uint8_t stars() const { return static_cast<uint8_t>(advance / kAdvancePerStar); }
    uint8_t stage() const { return static_cast<uint8_t>(advance % kAdvancePerStar); }
};
static_assert(sizeof(MSG_HERO_DB) == 23);

/// An owned stack of items.
struct [[gnu::packed]] MSG_ITEM_DB {
    uint16_t id = 0;
    uint16_t count = 0;
};
static_assert(sizeof(MSG_ITEM_DB) == 4);

/// Progress in one dungeon.
struct [[gnu::packed]] MSG_DUNGEON_DB {
    uint16_t id = 0;
    Unused<1> unused{};
    uint8_t score = 0;  // the most stars won; 0 while not cleared
};
static_assert(sizeof(MSG_DUNGEON_DB) == 4);

/// Another player who offers a hero as a battle companion.
struct [[gnu::packed]] MSG_AID_DB {
    int64_t userId = 0;
    FixedText<36> name{};  // empty: shown as a random name
    uint16_t heroBaseId = 0;
    uint8_t heroLevel = 0;
    uint16_t heroAdvance = 0;
    Unused<6> unused{};
};
static_assert(sizeof(MSG_AID_DB) == 55);

/// Another player's public card.
struct [[gnu::packed]] MSG_PLAYER_BASE_DB {
    int64_t userId = 0;
    uint8_t level = 0;
    Unused<1> unused{};
    uint8_t towerFloor = 0;
    FixedText<36> name{};
    WireArray<MSG_HERO_DB, kFormationSlots> heroes{};
    WireArray<uint16_t, kJuniorSlots> juniorBaseIds{};  // 0: empty
};
static_assert(sizeof(MSG_PLAYER_BASE_DB) == 159);

/// A row of the leaderboard page cache.
struct [[gnu::packed]] T_RankPlayer_Info {
    WireArray<MSG_HERO_DB, kFormationSlots> heroes{};
    uint8_t level = 0;
    FixedText<32> name{};
};
static_assert(sizeof(T_RankPlayer_Info) == 125);

struct [[gnu::packed]] T_WorldBossRank_DB {
    int32_t lastDamage = 0;
    int32_t lastDamageRank = 0;
    int32_t totalDamage = 0;
    int32_t totalDamageRank = 0;
};
static_assert(sizeof(T_WorldBossRank_DB) == 16);

enum class EggContent : uint8_t { Hero = 1, Item = 2 };

/// One result of a summon draw.
struct [[gnu::packed]] T_EggInfo {
    uint16_t id = 0;  // hero base id or item id
    EggContent kind{};
    uint8_t count = 0;
};
static_assert(sizeof(T_EggInfo) == 4);

/// Finished means that the reward has been claimed.
enum class TaskState : uint8_t { Open = 0, Finished = 1 };

struct [[gnu::packed]] MSG_DAILYTASK_DB {
    uint16_t id = 0;
    TaskState state = TaskState::Open;
    int32_t value = 0;
};
static_assert(sizeof(MSG_DAILYTASK_DB) == 7);

/// A story task.
struct [[gnu::packed]] T_Task_DB {
    uint16_t id = 0;
    TaskState state = TaskState::Open;
    Unused<1> unused{};
    int32_t value = 0;
};
static_assert(sizeof(T_Task_DB) == 8);

enum class MailState : uint8_t { New = 0, Read = 1, Collected = 2 };

struct [[gnu::packed]] MSG_MAIL_DB {
    int64_t id = 0;
    uint32_t sendTime = 0;  // seconds since the epoch
    Unused<4> sendTimeHigh{};
    int64_t senderId = 0;  // 0: from the game
    FixedText<32> senderName{};
    FixedText<64> title{};
    FixedText<256> text{};        // a backslash and an 'n' stand for a line break
    FixedText<64> attachments{};  // "type,amount,id" entries separated by '#'
    MailState state = MailState::New;
};
static_assert(sizeof(MSG_MAIL_DB) == 441);

enum class BattleKind : uint8_t { Story = 1, Active = 2, Elite = 3, Tower = 4, WorldBoss = 5 };

/// Where a battle stands. The client reports it after every round and gets it back to resume from.
struct [[gnu::packed]] BattleProgress {
    uint16_t dungeonId = 0;  // 0: no battle
    uint8_t wave = 0;
    uint16_t round = 0;
    uint8_t goldRevives = 0;
    uint8_t creditRevives = 0;
    uint32_t randomParameter = 0;
    uint8_t attackerSlot = 0;
    uint8_t aidLaunches = 0;
    WireArray<uint8_t, 2> starFlags{};
};
static_assert(sizeof(BattleProgress) == 15);

/// A hero of a battle in progress.
struct [[gnu::packed]] BattleHeroState {
    uint32_t onlyId = 0;
    int32_t hp = 0;
    uint8_t skillRound = 0;
    float x = 0;
    float y = 0;
};
static_assert(sizeof(BattleHeroState) == 17);

/// The aid position of a battle without an aid hero.
constexpr uint8_t kNoAidPosition = 255;

enum class KeptDropKind : uint32_t { Gold = 1, Item = 3, Hero = 4 };

/// Something collected in a battle that was then interrupted.
struct [[gnu::packed]] T_Drop {
    KeptDropKind kind{};
    uint16_t id = 0;  // item id or hero base id; 0 for gold
    int32_t count = 0;
};
static_assert(sizeof(T_Drop) == 10);

/// How the dungeon-gift activity multiplies the gains of one kind of battle.
struct [[gnu::packed]] T_DungeonGiftInfo {
    uint8_t battleKind = 0;
    uint8_t listedOnly = 0;  // not 0: only in the dungeons below
    WireArray<uint16_t, 30> dungeonIds{};
    uint8_t goldFactor = 0;
    Unused<1> unused1{};
    uint8_t heroFactor = 0;
    uint8_t itemFactor = 0;
    uint8_t godJadeFactor = 0;
    Unused<2> unused2{};
    uint8_t expFactor = 0;
    Unused<1> unused3{};
};
static_assert(sizeof(T_DungeonGiftInfo) == 71);
