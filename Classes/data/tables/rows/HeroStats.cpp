/*
 * Computes a hero's stats from its table row, its level, its advance steps and the fetters that
 * its team completes. The constructor looks the row up once, and the stat methods work from that
 * pointer. Hp, attack and skill attack go through wholeStat(), while speed stays a fraction, and
 * the fight value is built from the finished stats. The tables must outlive the object and keep
 * their rows meanwhile, as it holds a reference to them and a pointer into them.
 */
#include "data/tables/rows/HeroStats.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "data/tables/rows/StaticTables.h"

namespace {

/// Saturates, since the numbers come from patchable tables.
int truncated(double value) {
    // Casting a double beyond int's range is undefined, so the clamp has to come first.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

float advanceBase(const T_HeroInfo& info, StatKind kind) {
    switch (kind) {
        case StatKind::Hp: return info.advanceBaseHp;
        case StatKind::Attack: return info.advanceBaseAttack;
        case StatKind::Speed: return info.advanceBaseSpeed;
        case StatKind::SkillAttack: return info.advanceBaseSkillAttack;
        default: return 0;
    }
}

float attackFactorOf(AttackType type) {
    return pierces(type) ? 1.5f : rebounds(type) ? 1.0f : 0.0f;
}

}  // namespace

HeroStats::HeroStats(const StaticTables& tables, HeroGrowth hero, FetterSet team)
    : m_tables(tables), m_info(tables.getHeroInfo(hero.baseId)), m_hero(hero), m_team(std::move(team)) {}

int HeroStats::_calculationHpVal() const {
    return m_info ? wholeStat(StatKind::Hp, m_info->Hp, m_info->hpPerLevel) : 0;
}

int HeroStats::_calculationAttackVal() const {
    return m_info ? wholeStat(StatKind::Attack, m_info->Attack, m_info->attackPerLevel) : 0;
}

int HeroStats::_calculationSkillAttackVal() const {
    return m_info ? wholeStat(StatKind::SkillAttack, m_info->PassiveSklAtk, m_info->skillAttackPerLevel) : 0;
}

float HeroStats::_calculationSpeedVal() const {
    if (!m_info) return 0;
    // Level 1 is the base, so growth counts from the level after it: 2 per level at level 11 gains
    // 20 hundredths, or 0.2.
    const auto gained = static_cast<float>(m_info->speedPerLevel * (m_hero.level - 1));
    const float speed = m_info->Speed / 100.0f + gained / 100.0f + _getAdvanceVal(StatKind::Speed) / 100.0f;
    return speed * fetterFactor(StatKind::Speed);
}

int HeroStats::_calculationFightVal() const {
    return fightWith(_calculationHpVal(), _calculationAttackVal(), _calculationSpeedVal());
}

int HeroStats::fightWith(int hp, int attack, float speed) const {
    if (!m_info) return 0;
    return _formulaFight(attackFactorOf(m_info->AtkType), m_hero.level, m_info->Star, hp, attack, speed);
}

int HeroStats::_formulaFight(float attackFactor, uint8_t level, uint8_t stars, int hp, int attack,
                             float speed) {
    const float fromStats = (static_cast<float>(hp) + static_cast<float>(attack) * attackFactor) + speed * 20;
    const float withLevel = (level * 0.02f + 1) * 1000 + fromStats;
    // The base is 1.1f widened to double, which differs slightly from the 1.1 in
    // leaderboardFightValue(). With factor 1.5, level 50, 2 stars, 100 hp, 200 attack and speed 5,
    // the stats give 500, the level 2000, a fifth of both is 500, and 500 * 1.21 gives 605.
    return truncated(double{withLevel / 5} * std::pow(double{1.1f}, stars));
}

double HeroStats::leaderboardFightValue(const T_HeroInfo& info, uint8_t level) {
    const double attackFactor = info.AtkType == AttackType::Pierce    ? 2
                                : info.AtkType == AttackType::Rebound ? 1
                                                                      : 0;
    // Speed is in hundredths, so a fifth of it equals speed * 20. The integer division drops the
    // rest: 333 gives 66.
    const int speedShare = info.Speed / 5;
    const double fromStats = info.Hp + info.Attack * attackFactor + speedShare;
    return (fromStats + (1 + 0.02 * level) * 1000) / 5 * std::pow(1.1, info.Star);
}

float HeroStats::_getAdvanceVal(StatKind kind) const {
    if (!m_info || m_hero.advance == 0) return 0;
    // An advance of 203 splits into 2 stars and stage 3.
    const T_HeroAdvanceInfo* step = m_tables.getHeroAdvanceInfo(
        static_cast<uint8_t>(m_hero.advance / kAdvancePerStar), m_hero.advance % kAdvancePerStar);
    if (!step) return 0;

    for (const AdvanceBonus& bonus : step->bonuses) {
        // The first bonus of the kind decides. A rate of 1500 on a base of 200 gives 30.
        if (bonus.kind == kind) return advanceBase(*m_info, kind) * (bonus.rate / 10000.0f);
    }
    return 0;
}

int HeroStats::_getFetterPerVal(StatKind kind) const {
    const T_Fetters_Info* group = m_info ? m_tables.getFettersInfo(m_info->fetterId) : nullptr;
    if (!group) return 0;

    const auto isInTeam = [this](uint16_t partner) { return m_team.contains(partner); };
    int percent = 0;
    for (const T_Fetters& fetter : group->fetters) {
        // all_of() holds for an empty list, so a fetter without partners has to be skipped here or
        // it would count for every team.
        if (fetter.bonusKind != kind || fetter.partners.empty()) continue;
        if (std::all_of(fetter.partners.begin(), fetter.partners.end(), isInTeam))
            percent += fetter.bonusValue;
    }
    return percent;
}

int HeroStats::wholeStat(StatKind kind, int base, int perLevel) const {
    // The advance value loses its fraction before the fetters multiply the sum. Base 100, 5 per
    // level, level 11, an advance value of 30.6 and 10 percent give (50 + 100 + 30) * 1.1 = 198.
    const int plain = perLevel * (m_hero.level - 1) + base + truncated(_getAdvanceVal(kind));
    return truncated(static_cast<float>(plain) * fetterFactor(kind));
}

float HeroStats::fetterFactor(StatKind kind) const {
    return static_cast<float>(_getFetterPerVal(kind)) / 100 + 1;
}
