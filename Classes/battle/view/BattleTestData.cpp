#include "battle/view/BattleTestData.h"

#include "data/HeroValueManager.h"
#include "data/tables/rows/StaticTables.h"
#include "engine/services/Settings.h"
#include "framework/startup/FirstRun.h"
#include "framework/startup/LaunchState.h"
#include "net/protocol/DungeonSpawns.h"

namespace {

constexpr std::array<uint16_t, kBattleHeroSlots> kFixedTeam{26, 93, 36, 95};
/// A wave's monsters and its props each count their ids from the same first one, five a wave, as the offline
/// battle always has: a monster's and a prop's id may coincide, told apart by their kind, and so may the ids
/// of two waves that follow each other.
constexpr SpawnNumbering kNumbering{.waveStride = 5, .propOffset = 0};

BattleHeroRecord makeHero(int slot) {
    const uint16_t baseId =
        g_bMobileSet ? kFixedTeam[slot] : Settings::getInt(first_run::testHeroIdKey(slot), slot + 1);
    const uint8_t level = g_bMobileSet ? 1 : Settings::getInt(first_run::testHeroLevelKey(slot), 1);
    const HeroValueManager& values = *HeroValueManager::Instance();

    BattleHeroRecord hero;
    hero.id = slot + 1;
    hero.level = level;
    hero.baseId = baseId;
    hero.attack = values.getHeroAttackByLvl(0, baseId, level, 0);
    hero.friendAttack = values.getHeroSKillAttackByLvl(0, baseId, level, 0);
    hero.hp = values.getHeroHpByLvl(0, baseId, level, 0);
    hero.standSpeed = static_cast<uint16_t>(values.getHeroSpeedByLvl(0, baseId, level, 0));
    return hero;
}

}  // namespace

MSG_RESP_ENTER_DUNGEON makeTestEntry() {
    MSG_RESP_ENTER_DUNGEON entry;
    entry.dungeonId = Settings::getInt(first_run::kTestDungeonKey, first_run::kTestDungeon);
    for (int slot = 0; slot < first_run::kTestHeroCount; ++slot) entry.heroes[slot] = makeHero(slot);
    return entry;
}

MSG_RESP_DUNGEON_INFO makeTestDungeonInfo(const StaticTables& tables, uint16_t dungeonId) {
    const T_DungeonInfo* dungeon = tables.getDungeonInfo(dungeonId);
    return dungeon ? layOutSpawns(tables, *dungeon, kNumbering) : MSG_RESP_DUNGEON_INFO{{}, dungeonId};
}
