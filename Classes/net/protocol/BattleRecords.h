#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// What the battle simulation reads from the server and reports to it.

constexpr std::size_t kBattleHeroSlots = kFormationSlots;
constexpr std::size_t kBattleWaves = 5;
constexpr std::size_t kSlotsPerWave = 8;  // for monsters, and as many for props

enum class E_Object_Type : uint8_t { None = 0, Creature = 1, Hero = 2, Monster = 3, Prop = 6 };

/// A hero's numbers as the server computed them for this battle.
struct [[gnu::packed]] BattleHeroRecord {
    uint32_t id = 0;
    uint8_t level = 0;
    uint16_t baseId = 0;
    uint16_t attack = 0;
    Unused<2> attackHigh{};
    uint32_t friendAttack = 0;
    uint32_t hp = 0;
    uint16_t standSpeed = 0;
    Unused<2> speedHigh{};
};
static_assert(sizeof(BattleHeroRecord) == 23);

struct [[gnu::packed]] MSG_DUNGEON_MONSTER_DB {
    uint16_t BaseID = 0;
    uint32_t BaseHp = 0;  // only of a world boss
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t Lvl = 0;
    uint32_t ID = 0;
};
static_assert(sizeof(MSG_DUNGEON_MONSTER_DB) == 15);

struct [[gnu::packed]] MSG_DUNGEON_PROP_DB {
    uint32_t ID = 0;
    uint16_t BaseID = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
    E_Object_Type MasterType = E_Object_Type::None;
    uint32_t MasterID = 0;
};
static_assert(sizeof(MSG_DUNGEON_PROP_DB) == 15);

template <class Entry>
using PerWaveAndSlot = WireArray<WireArray<Entry, kSlotsPerWave>, kBattleWaves>;

struct [[gnu::packed]] MSG_RESP_ENTER_DUNGEON : Response<MsgId::RespEnterDungeon> {
    uint16_t dungeonId = 0;
    uint32_t worldBossId = 0;  // 0 in every other battle
    uint8_t result = 0;        // 0 refused; for a world boss 1 is success and the rest its state
    WireArray<BattleHeroRecord, kBattleHeroSlots> heroes{};
    BattleHeroRecord aidHero{};
    uint32_t randParam = 0;
};
static_assert(sizeof(MSG_RESP_ENTER_DUNGEON) == 130);

struct [[gnu::packed]] MSG_RESP_DUNGEON_INFO : Response<MsgId::RespDungeonInfo> {
    uint16_t dungeonId = 0;
    PerWaveAndSlot<uint32_t> monsterIds{};  // kinds and places come from the dungeon's row
    PerWaveAndSlot<MSG_DUNGEON_PROP_DB> props{};
};
static_assert(sizeof(MSG_RESP_DUNGEON_INFO) == 766);

struct [[gnu::packed]] MSG_RESP_WORLD_DUNGEON_INFO : Response<MsgId::RespWorldDungeonInfo> {
    uint32_t worldBossId = 0;
    uint32_t bossHp = 0;
    MSG_DUNGEON_MONSTER_DB boss{};
};
static_assert(sizeof(MSG_RESP_WORLD_DUNGEON_INFO) == 27);

struct [[gnu::packed]] MSG_REQUEST_HERO_ATTACK : SequencedRequest<MsgId::RequestHeroAttack> {
    uint32_t heroId = 0;
    int16_t angle = 0;
    uint8_t usesUniqueSkill = 0;
    uint8_t byAidHero = 0;
};
static_assert(sizeof(MSG_REQUEST_HERO_ATTACK) == 16);

struct [[gnu::packed]] HpChangeRecord {
    E_Object_Type type = E_Object_Type::None;
    uint32_t id = 0;
    int32_t change = 0;
};

/// The HP changes that one creature caused since its last report.
struct [[gnu::packed]] MSG_REQUEST_SRV_ROUND : SequencedRequest<MsgId::RequestSrvRound> {
    E_Object_Type causerType = E_Object_Type::None;
    uint32_t causerId = 0;
    uint8_t count = 0;
    WireArray<HpChangeRecord, kBattleHeroSlots + 2 * kSlotsPerWave> entries{};

    auto changes() const { return counted(entries, count); }
};
static_assert(sizeof(MSG_REQUEST_SRV_ROUND) == 194);

/// The snapshot from which the server can resume the battle.
struct [[gnu::packed]] MSG_REQUEST_ROUND_CHECK : SequencedRequest<MsgId::RequestRoundCheck> {
    BattleProgress progress{};
    WireArray<BattleHeroState, kBattleHeroSlots> heroes{};
};
static_assert(sizeof(MSG_REQUEST_ROUND_CHECK) == 91);

struct [[gnu::packed]] MSG_REQUEST_LEAVE_DUNGEON : PlainRequest<MsgId::RequestLeaveDungeon> {
    uint16_t dungeonId = 0;
    uint8_t score = 0;  // 0 for a defeat and for an abandoned battle alike
    Unused<4> reserved{};
};
static_assert(sizeof(MSG_REQUEST_LEAVE_DUNGEON) == 11);
