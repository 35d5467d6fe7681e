#pragma once

#include "battle/sim/BattleEnvironment.h"
#include "battle/sim/Creature.h"
#include "battle/sim/SkillRun.h"
#include "data/tables/rows/SkillRows.h"

/// One repetition of a hero's or a monster's skill.
struct SkillCast {
    Creature& caster;
    const T_SkillInfo& skill;
    SkillRun& run;
    int32_t attack;
    uint32_t repetition;  ///< how many went before

    bool byHero() const { return caster.GetType() == E_Object_Type::Hero; }
    const T_Point& origin() const { return caster.GetPosition(); }
    bool hasOwnElement() const { return skill.element != Element::None; }
    Element element() const { return hasOwnElement() ? skill.element : caster.GetAttribute(); }
    SkillLook look() const {
        return {caster.GetType(), skill.speed, skill.range, skill.effectStyle, element()};
    }

    /// Repetitions start a little apart, so that each can be seen.
    T_Point sendPosition(Scatter scatter) const {
        return GetSendPositionByOffset(origin(), scatter, static_cast<int>(repetition), 8);
    }

    float flightSecondsTo(const T_Point& point) const {
        return divideOrZero(distanceBetween(origin(), point), skill.speed);
    }
};

/// Counts off the repetition that has just been fired. A bouncing beam has set its own wait.
inline void finishRepetition(SkillRun& run, const T_SkillInfo& skill) {
    if (--run.repetitionsLeft == 0) {
        run.waitMs = 0;
    } else if (skill.kind != SkillKind::BouncingBeam) {
        run.waitMs = skill.intervalMs;
    }
}
