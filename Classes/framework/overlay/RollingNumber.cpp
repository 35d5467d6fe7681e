/*
 * Steps a value toward its target once the start delay is over. Each advance() adds a share of the
 * remaining distance that grows with the elapsed time, and the last step lands exactly on the
 * target.
 */
#include "framework/overlay/RollingNumber.h"

#include <cmath>
#include <cstdlib>

#include "data/tables/rows/Format.h"

RollingNumber::RollingNumber(const T_NumJumpEft& number)
    : m_value(number.from),
      m_target(number.to),
      m_minStep(number.minStep),
      m_delay(number.delay),
      m_duration(number.duration) {}

bool RollingNumber::advance(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_delay) return false;

    const int64_t step = nextStep();
    // Summed in 64 bits, so a step past the target near the int32_t limits cannot overflow. The
    // next line catches the overshoot and the value becomes the target.
    const int64_t next = m_value + step;
    m_finished = step == 0 || (step > 0 ? next >= m_target : next <= m_target);
    m_value = m_finished ? m_target : static_cast<int32_t>(next);
    return true;
}

int64_t RollingNumber::nextStep() const {
    const int64_t remaining = int64_t{m_target} - m_value;
    // Also keeps a duration of 0 from reaching the division below. The elapsed time includes the
    // start delay.
    if (m_elapsed >= m_duration) return remaining;

    // The ordinary ceiling: a falling number's step rounds toward zero, and a step of 0 ends the roll.
    const auto step = static_cast<int64_t>(std::ceil(m_elapsed * static_cast<float>(remaining) / m_duration));
    // With 100 to go, a duration of 2 and 0.5 seconds elapsed, the step is 25. With -3 to go it is
    // -0.75, rounded to 0, and the roll jumps to its target.
    if (step == 0 || std::abs(step) >= m_minStep) return step;
    return step > 0 ? m_minStep : -m_minStep;
}

std::string rollingNumberText(NumJumpKind kind, int32_t value) {
    switch (kind) {
        case NumJumpKind::Plain:
        case NumJumpKind::Battle: return std::to_string(value);
        case NumJumpKind::Hundredths: return formatString("%.2f", value / 100.0);
        case NumJumpKind::Gain: return "+" + std::to_string(value);
        case NumJumpKind::GainHundredths: return value == 0 ? "+0" : formatString("+%.2f", value / 100.0);
        case NumJumpKind::HeroHealth: break;
    }
    return {};
}
