#pragma once

#include <cstdint>

class Hero;

enum class SlowMotionKind : uint8_t { Ordinary = 0, Space = 1, Death = 2 };

/// Bends the scheduler's time scale around the battle speed for a moment.
class SlowMotion {
public:
    /// For the kinds other than Death, a hero near the end of its flight slows time less.
    void setUISlowTime(const Hero* hero, float seconds, SlowMotionKind kind);
    /// When a boss or a hero falls.
    void markDeath() { setUISlowTime(nullptr, 1, SlowMotionKind::Death); }
    /// For the end of the battle: back to the menus' speed.
    void restoreBattleSpeed();

    void update(float dt);

private:
    float speedFactor() const;

    float m_secondsLeft = 0;
    SlowMotionKind m_kind = SlowMotionKind::Ordinary;
    float m_depth = 1;
};
