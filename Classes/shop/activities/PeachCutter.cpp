/*
 * Turns finger moves into cuts and keeps the meter. Moves that are too short, too soon or off the
 * peach are missed; a swipe's first hit arms it, and later hits count, filling the meter if quick
 * enough. update must run regularly, as it alone advances both timers.
 */
#include "shop/activities/PeachCutter.h"

#include <algorithm>

namespace {

constexpr float kShortestMove = 30;
constexpr float kCoolDownSeconds = 0.06f;
/// Only a cut this soon after the last one fills the meter.
constexpr float kComboSeconds = 0.1f;

// Meter points, by stage.
constexpr std::array kGain{30, 20, 10};
constexpr std::array kDrain{15, 10, 8};

}  // namespace

PeachCutter::Outcome PeachCutter::moveTo(engine::Vec2 at, bool onPeach) {
    if (m_coolDown > 0 || m_lastPoint.distanceTo(at) < kShortestMove) return Outcome::Missed;
    m_lastPoint = at;
    if (!onPeach) return Outcome::Missed;

    m_coolDown = kCoolDownSeconds;
    if (!m_armed) {
        m_armed = true;
        return Outcome::Armed;
    }
    ++m_cuts[stage()];
    if (m_sinceLastCut <= kComboSeconds) {
        // The gain is that of the stage before the cut: 90 points become 120, and the next quick
        // cut adds 20.
        m_progress = std::min(m_progress + kGain[stage()], kStages * kPointsPerStage);
    }
    m_sinceLastCut = 0;
    return Outcome::Counted;
}

void PeachCutter::endSwipe() {
    m_armed = false;
    m_sinceLastCut = 0;
}

void PeachCutter::update(float seconds) {
    if (m_coolDown > 0) m_coolDown -= seconds;
    if (m_armed) m_sinceLastCut += seconds;
}

void PeachCutter::drain() {
    m_progress = std::max(m_progress - kDrain[stage()], 0);
}

int PeachCutter::stage() const {
    // A full meter of 300 would give 3, so it is held at the last stage, 2.
    return std::min(m_progress / kPointsPerStage, kStages - 1);
}
