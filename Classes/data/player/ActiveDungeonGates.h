#pragma once

#include <array>
#include <cstdint>

// The level gates of the daily dungeons. Below its gate a dungeon's attempts do not count; its entry is
// refused in the world's stage list, or, for a gate on a world's first dungeon, at the world on the map.

enum class GateRefusedAt : uint8_t { StageList, Map };

struct ActiveDungeonGate {
    uint16_t dungeonId;
    uint8_t level;
    GateRefusedAt refusedAt;
};

inline constexpr std::array kActiveDungeonGates{
    ActiveDungeonGate{20001, 8, GateRefusedAt::StageList},
    ActiveDungeonGate{20002, 11, GateRefusedAt::StageList},
    ActiveDungeonGate{20003, 23, GateRefusedAt::StageList},
    ActiveDungeonGate{20011, 9, GateRefusedAt::StageList},
    ActiveDungeonGate{20012, 11, GateRefusedAt::StageList},
    ActiveDungeonGate{20013, 23, GateRefusedAt::StageList},
    ActiveDungeonGate{20071, 12, GateRefusedAt::Map},
    ActiveDungeonGate{20072, 12, GateRefusedAt::Map},
};

/// Every dungeon of a world of this sub-type waits for the level, and the map refuses the world below it,
/// unless the world's first dungeon has a gate of its own.
inline constexpr uint8_t kLateWorldSubType = 3;
inline constexpr uint8_t kLateWorldLevel = 20;

/// Null for a dungeon without a gate of its own.
constexpr const ActiveDungeonGate* activeDungeonGateOf(uint16_t dungeonId) {
    for (const ActiveDungeonGate& gate : kActiveDungeonGates) {
        if (gate.dungeonId == dungeonId) return &gate;
    }
    return nullptr;
}
