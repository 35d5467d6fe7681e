#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The static tables, in loading order.
enum class E_StaticDB_Type : uint8_t {
    Text = 0,
    Hero,
    HeroAdvance,
    HeroExp,
    Monster,
    Skill,
    Item,
    PlayerLevel,
    World,
    Dungeon,
    Achievement,
    Task,
    Shop,
    DailyReward,
    Guide,
    WeakShow,
    Fusion,
    Fetters,
    DungeonReward,
    Prop,
    TowerReward,
    Talent,
    Plot,
    BossDamageAward,
    BossLastFightRankAward,
    BossTotalRankAward,
    LastName,
    GivenName,
    Question,
    Vip,
    Explain,
    VipReward,
};
inline constexpr int kTableCount = 32;

/// What stands before the name of a table's file in the battle test.
inline constexpr std::string_view kBattleTestPrefix = "back_";

/// The shape of one table's file.
struct TableLayout {
    std::string_view name;                  ///< "hero" for "hero.csv"
    std::vector<std::string_view> columns;  ///< an empty name for a column that nothing reads
    bool lastColumnRepeats = false;
    bool hasBattleTestFile = false;
};

/// Only for a kind that exists.
const TableLayout& tableLayout(E_StaticDB_Type kind);

/// "data/hero.csv"; in the battle test "data/back_hero.csv" for a table that has such a file.
std::string tablePath(E_StaticDB_Type kind, bool battleTest = false);
