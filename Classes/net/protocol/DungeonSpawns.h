#pragma once

#include "data/tables/rows/StaticTables.h"
#include "net/protocol/BattleRecords.h"

// The battle data that follows from a dungeon's row. The local server and the offline battle both build it.

/// How the objects are numbered: the monsters of wave w from `w * waveStride + 1`, and its props `propOffset`
/// higher. The defaults give every object of the battle an id of its own.
struct SpawnNumbering {
    uint32_t waveStride = 2 * kSlotsPerWave;
    uint32_t propOffset = kSlotsPerWave;
};

/// Fills the prop records of one wave, as far as there is room.
class WavePropList {
public:
    WavePropList(WireArray<MSG_DUNGEON_PROP_DB, kSlotsPerWave>& records, uint32_t firstId)
        : m_records(records), m_firstId(firstId) {}

    /// A prop that stands there from the start, and those that come when it goes.
    void addPlaced(const StaticTables& tables, const T_DropPropInfo& prop) {
        const uint32_t id = m_firstId + m_count;
        add(prop, E_Object_Type::None, 0);
        if (const T_PropInfo* row = tables.getPropInfo(prop.propId)) {
            for (const T_DropPropInfo& left : row->dropProps) add(left, E_Object_Type::Prop, id);
        }
    }

    /// The props that a monster leaves behind or summons.
    void addCarried(const StaticTables& tables, const T_MonsterInfo& monster, uint32_t id) {
        for (const T_DropPropInfo& prop : monster.dropProps) add(prop, E_Object_Type::Monster, id);
        for (const T_DropPropInfo& prop : monster.secondDropProps) add(prop, E_Object_Type::Monster, id);
        for (const T_MonsterSkillInfo& use : monster.skills) {
            if (const T_SkillInfo* skill = tables.getSkillInfo(use.skillId)) {
                add({skill->propId, use.propX, use.propY}, E_Object_Type::Monster, id);
            }
        }
    }

private:
    void add(const T_DropPropInfo& prop, E_Object_Type masterType, uint32_t masterId) {
        if (prop.propId == 0) return;
        m_records.append(m_count, {m_firstId + m_count, prop.propId, prop.x, prop.y, masterType, masterId});
    }

    WireArray<MSG_DUNGEON_PROP_DB, kSlotsPerWave>& m_records;
    uint32_t m_firstId;
    uint8_t m_count = 0;
};

inline MSG_RESP_DUNGEON_INFO layOutSpawns(const StaticTables& tables, const T_DungeonInfo& dungeon,
                                          SpawnNumbering numbering = {}) {
    MSG_RESP_DUNGEON_INFO info{{}, dungeon.id};
    for (uint32_t wave = 0; wave < kBattleWaves; ++wave) {
        const uint32_t firstId = wave * numbering.waveStride + 1;
        WavePropList props(info.props[wave], firstId + numbering.propOffset);
        for (const T_DropPropInfo& prop : dungeon.props[wave]) {
            if (prop.propId == 0) break;
            props.addPlaced(tables, prop);
        }

        const std::vector<MonsterPlacement>& monsters = dungeon.monsters[wave];
        for (uint32_t slot = 0; slot < std::min(monsters.size(), kSlotsPerWave); ++slot) {
            if (monsters[slot].monsterId == 0) break;
            info.monsterIds[wave][slot] = firstId + slot;
            if (const T_MonsterInfo* row = tables.getMonsterInfo(monsters[slot].monsterId)) {
                props.addCarried(tables, *row, firstId + slot);
            }
        }
    }
    return info;
}
