#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"

/// The rules of the peach game: which moves of the finger are cuts, and the meter that quick cuts fill. A cut
/// is counted in the stage that the meter is in when it lands.
class PeachCutter {
public:
    static constexpr int kStages = 3;
    static constexpr int kPointsPerStage = 100;
    static constexpr float kDrainSeconds = 0.06f;

    enum class Outcome { Missed, Armed, Counted };

    void beginSwipe(engine::Vec2 at) { m_lastPoint = at; }
    /// The first cut of a swipe only arms it.
    Outcome moveTo(engine::Vec2 at, bool onPeach);
    void endSwipe();
    void update(float seconds);
    /// To be called every kDrainSeconds.
    void drain();
    void emptyMeter() { m_progress = 0; }

    int progress() const { return m_progress; }
    /// From 0.
    int stage() const;
    const std::array<uint16_t, kStages>& cuts() const { return m_cuts; }

private:
    engine::Vec2 m_lastPoint;
    float m_coolDown = 0;
    float m_sinceLastCut = 0;
    bool m_armed = false;
    int m_progress = 0;
    std::array<uint16_t, kStages> m_cuts{};
};
