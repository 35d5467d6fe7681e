#pragma once

#include <cstdint>
#include <string>

#include "framework/overlay/OverlayEffects.h"

/// The arithmetic of a number that counts toward its target, faster the longer it has rolled.
class RollingNumber {
public:
    explicit RollingNumber(const T_NumJumpEft& number);

    /// False while the start delay runs, and the value is not to be shown yet.
    bool advance(float dt);

    int32_t value() const { return m_value; }
    bool finished() const { return m_finished; }

private:
    int64_t nextStep() const;

    int32_t m_value;
    int32_t m_target;
    int32_t m_minStep;
    float m_delay;
    float m_duration;
    float m_elapsed = 0;
    bool m_finished = false;
};

/// What a label shows for a value; empty for a kind without a label.
std::string rollingNumberText(NumJumpKind kind, int32_t value);
