#pragma once

#include <cstdint>
#include <set>

#include "data/tables/rows/Codes.h"

class StaticTables;
struct T_HeroInfo;

/// An advance value is stars times this, plus the stage.
inline constexpr int kAdvancePerStar = 100;

/// What a hero's numbers follow from.
struct HeroGrowth {
    uint16_t baseId = 0;
    uint8_t level = 1;
    uint16_t advance = 0;
};

/// The fetter ids of the heroes in a team.
using FetterSet = std::set<uint16_t>;

/// The stat formulas for one hero. The server computes the same numbers, so the single-precision steps
/// and their order matter. A hero that the table lacks has 0 for everything.
class HeroStats {
public:
    /// An empty team gives no fetter bonus.
    HeroStats(const StaticTables& tables, HeroGrowth hero, FetterSet team = {});

    int _calculationHpVal() const;
    int _calculationAttackVal() const;
    float _calculationSpeedVal() const;
    int _calculationSkillAttackVal() const;
    int _calculationFightVal() const;
    /// The fight value that this hero would have with the given numbers.
    int fightWith(int hp, int attack, float speed) const;

    float _getAdvanceVal(StatKind kind) const;
    int _getFetterPerVal(StatKind kind) const;

    static int _formulaFight(float attackFactor, uint8_t level, uint8_t stars, int hp, int attack,
                             float speed);

    /// What a leaderboard counts a hero for: its kind's base numbers at that level, with its own weight of
    /// attack, and in double precision, since a row adds up its heroes before it drops the fraction.
    static double leaderboardFightValue(const T_HeroInfo& info, uint8_t level);

private:
    int wholeStat(StatKind kind, int base, int perLevel) const;
    float fetterFactor(StatKind kind) const;

    const StaticTables& m_tables;
    const T_HeroInfo* m_info;
    HeroGrowth m_hero;
    FetterSet m_team;
};
