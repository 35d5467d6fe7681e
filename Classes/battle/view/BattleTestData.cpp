#include "battle/view/BattleTestData.h"

#include "data/HeroValueManager.h"
#include "data/tables/rows/StaticTables.h"
#include "engine/services/Settings.h"
#include "framework/startup/FirstRun.h"
#include "framework/startup/LaunchState.h"

namespace {

constexpr std::array<uint16_t, kBattleHeroSlots> kFixedTeam{26, 93, 36, 95};
constexpr uint32_t kIdsPerWave = 5;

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

/// Fills in one wave. Its monsters and its props each count their ids from the same first one.
class WaveBuilder {
public:
    WaveBuilder(const StaticTables& tables, MSG_RESP_DUNGEON_INFO& info, size_t wave)
        : m_tables(tables), m_info(info), m_wave(wave), m_firstId(wave * kIdsPerWave + 1) {}

    void addStandingProp(const T_DropPropInfo& prop) {
        const uint32_t id = m_firstId + m_props;
        addProp(prop, E_Object_Type::None, 0);
        const T_PropInfo* row = m_tables.getPropInfo(prop.propId);
        if (!row) return;
        for (const T_DropPropInfo& left : row->dropProps) addProp(left, E_Object_Type::Prop, id);
    }

    void addMonster(uint16_t baseId) {
        if (m_monsters == kSlotsPerWave) return;
        const uint32_t id = m_firstId + m_monsters;
        m_info.monsterIds[m_wave][m_monsters++] = id;

        const T_MonsterInfo* row = m_tables.getMonsterInfo(baseId);
        if (!row) return;
        for (const T_DropPropInfo& prop : row->dropProps) addProp(prop, E_Object_Type::Monster, id);
        for (const T_DropPropInfo& prop : row->secondDropProps) addProp(prop, E_Object_Type::Monster, id);
        for (const T_MonsterSkillInfo& use : row->skills) {
            const T_SkillInfo* skill = m_tables.getSkillInfo(use.skillId);
            if (skill) addProp({skill->propId, use.propX, use.propY}, E_Object_Type::Monster, id);
        }
    }

private:
    void addProp(const T_DropPropInfo& prop, E_Object_Type masterType, uint32_t masterId) {
        if (prop.propId == 0 || m_props == kSlotsPerWave) return;
        m_info.props[m_wave][m_props] =
            MSG_DUNGEON_PROP_DB{m_firstId + m_props, prop.propId, prop.x, prop.y, masterType, masterId};
        ++m_props;
    }

    const StaticTables& m_tables;
    MSG_RESP_DUNGEON_INFO& m_info;
    size_t m_wave;
    uint32_t m_firstId;
    uint32_t m_monsters = 0;
    uint32_t m_props = 0;
};

}  // namespace

MSG_RESP_ENTER_DUNGEON makeTestEntry() {
    MSG_RESP_ENTER_DUNGEON entry;
    entry.dungeonId = Settings::getInt(first_run::kTestDungeonKey, first_run::kTestDungeon);
    for (int slot = 0; slot < first_run::kTestHeroCount; ++slot) entry.heroes[slot] = makeHero(slot);
    return entry;
}

MSG_RESP_DUNGEON_INFO makeTestDungeonInfo(const StaticTables& tables, uint16_t dungeonId) {
    MSG_RESP_DUNGEON_INFO info;
    info.dungeonId = dungeonId;
    const T_DungeonInfo* dungeon = tables.getDungeonInfo(dungeonId);
    if (!dungeon) return info;

    for (size_t wave = 0; wave < kBattleWaves; ++wave) {
        WaveBuilder builder(tables, info, wave);
        for (const T_DropPropInfo& prop : dungeon->props[wave]) {
            if (prop.propId == 0) break;
            builder.addStandingProp(prop);
        }
        for (const MonsterPlacement& monster : dungeon->monsters[wave]) {
            if (monster.monsterId == 0) break;
            builder.addMonster(monster.monsterId);
        }
    }
    return info;
}
