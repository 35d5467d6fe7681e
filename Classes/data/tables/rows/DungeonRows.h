#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/Reward.h"
#include "data/tables/rows/TextId.h"

/// A chapter of dungeons ("world.csv").
struct T_WorldInfo {
    uint16_t id = 0;
    TextId name{};
    WorldKind kind{};
    uint8_t subType = 0;               ///< of an active world: numbers its icon; 3 opens at level 20
    std::vector<uint16_t> dungeonIds;  ///< in play order
    uint16_t mapX = 0;
    uint16_t mapY = 0;
};

struct MonsterPlacement {
    uint16_t monsterId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t level = 0;
};

struct StarCondition {
    StarConditionKind kind{};
    uint16_t value = 0;
};

struct T_MapTile {
    int32_t id = 0;
    float x = 0;
    float y = 0;
    int32_t value = 0;
    int32_t percent = 100;
};

/// One battle: a stage, a tower floor or a world boss ("dungeon.csv").
struct T_DungeonInfo {
    static constexpr size_t kMaxWaves = 5;
    static constexpr size_t kMaxPerWave = 8;  ///< monsters, and props

    template <class Entry>
    using Waves = std::array<std::vector<Entry>, kMaxWaves>;

    uint16_t id = 0;
    TextId name{};
    uint8_t worldId = 0;
    uint16_t openedBy = 0;  ///< the dungeon whose clearing opens this one; see towerFloor()
    uint8_t staminaCost = 0;
    Waves<MonsterPlacement> monsters;
    uint16_t experience = 0;
    uint16_t gold = 0;
    uint8_t dailyAttempts = 0;
    std::array<StarCondition, 2> starConditions{};  ///< of the second and third star
    uint8_t background = 0;                         ///< numbers the battle map's picture
    Waves<T_MapTile> tiles;
    Waves<T_DropPropInfo> props;
    DungeonKind kind{};
    uint16_t attemptPrice = 0;  ///< diamonds
    uint8_t dailyPurchases = 0;
    int32_t recommendedPower = 0;
    uint16_t bossFigureId = 0;
    TextId storySummary{};
    std::vector<uint16_t> plotIds;
    int32_t towerRewardAmount = 0;
    uint16_t sweepItemId = 0;
    uint8_t requiredLevel = 0;
    Element element{};

    /// A tower floor keeps its number where other dungeons keep their predecessor.
    uint16_t towerFloor() const { return openedBy; }
};

struct StarChest {
    uint8_t stars = 0;
    RewardType type{};
    uint16_t amount = 0;
    uint16_t id = 0;
};

/// The chests that a world's stars open ("dungeon_reward.csv").
struct T_DungeonReward_Info {
    uint8_t worldId = 0;
    std::vector<StarChest> chests;
};

/// "tower_reward.csv"
struct T_TowerRewardInfos {
    uint16_t floor = 0;
    std::vector<T_RewardInfos> rewards;
};

/// The award for an amount of damage to the world boss ("world_boss1.csv").
struct T_AccumulativeHarmRank {
    int32_t threshold = 0;
    std::vector<T_RewardInfos> rewards;
};

/// The award for a range of world-boss ranks ("world_boss2.csv", "world_boss3.csv").
struct T_HarmAwardRank {
    uint16_t firstRank = 0;
    uint16_t lastRank = 0;
    std::vector<T_RewardInfos> rewards;
};
