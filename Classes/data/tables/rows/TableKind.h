#pragma once

#include <cstdint>
#include <string_view>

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

/// Where the tables lie among the packaged files.
inline constexpr std::string_view kTableFolder = "data/";

/// "hero.csv"; empty for a kind that does not exist.
std::string_view tableFileName(E_StaticDB_Type kind);
/// "back_hero.csv" for the six tables that the battle test replaces, else empty.
std::string_view battleTestFileName(E_StaticDB_Type kind);
