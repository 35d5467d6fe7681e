/*
 * Dips the scheduler's time scale below the battle speed and brings it back as update counts the
 * seconds down. At zero, update leaves the scale alone, so the 1 set by restoreBattleSpeed stays.
 */
#include "battle/view/arena/SlowMotion.h"

#include <algorithm>

#include "battle/sim/BattleMath.h"
#include "battle/sim/Hero.h"
#include "framework/CGameManager.h"

namespace {

constexpr float kFullDepthMoveMs = 3000;

float slowestSpeedOf(SlowMotionKind kind, const BattleTuning& tuning) {
    switch (kind) {
        case SlowMotionKind::Death: return tuning.bossDeadSlowSpeed;
        case SlowMotionKind::Space: return tuning.spaceSlowSpeed;
        default: return tuning.slowSpeed;
    }
}

}  // namespace

void SlowMotion::setUISlowTime(const Hero* hero, float seconds, SlowMotionKind kind) {
    m_secondsLeft = seconds;
    m_kind = kind;
    // A hero with 1500 ms left to move gets half the dip, and 3000 ms or more the full one.
    m_depth = hero && kind != SlowMotionKind::Death
                  ? std::min(1.0f, toFloat(hero->GetMoveTime()) / kFullDepthMoveMs)
                  : 1;
    Scheduler::setTimeScale(gameManager().getBattleSpeed());
}

void SlowMotion::restoreBattleSpeed() {
    m_secondsLeft = 0;
    Scheduler::setTimeScale(1);
}

void SlowMotion::update(float dt) {
    if (m_secondsLeft <= 0) return;
    m_secondsLeft = std::max(0.0f, m_secondsLeft - dt);
    // The end is handled here because with a quickTime of zero speedFactor would still return the
    // slowest speed.
    Scheduler::setTimeScale(gameManager().getBattleSpeed() * (m_secondsLeft > 0 ? speedFactor() : 1));
}

// Falls to the slowest speed at `quickTime` before the end, and rises again. The fall has no upper end, so
// a long slow motion begins with a rush.
float SlowMotion::speedFactor() const {
    const BattleTuning& tuning = gameManager().getBattleTuning();
    // With a slowest speed of 0.2 and a depth of 0.5 the dip is 0.4, so time never falls below 0.6
    // of the battle speed.
    const float dip = (1 - slowestSpeedOf(m_kind, tuning)) * m_depth;
    if (m_secondsLeft < tuning.quickTime) return 1 - dip * m_secondsLeft / tuning.quickTime;
    return 1 - dip * divideOrZero(tuning.slowTime + tuning.quickTime - m_secondsLeft, tuning.slowTime);
}
