#include "framework/util/PacedRetry.h"

#include <algorithm>
#include <utility>

#include "engine/services/Clock.h"

namespace {

constexpr std::string_view kTimerKey = "retry";

}  // namespace

void PacedRetry::retry(std::function<void()> request) {
    m_request = std::move(request);
    m_dueMs = engine::Clock::milliseconds() + m_wait;
    m_wait = std::min(m_wait * 2, kLongestWaitMs);
    // The timer only looks at the clock, which a test or a headless run may be stepping.
    m_timers.schedule(kTimerKey, 0, [this] { callWhenDue(); });
}

void PacedRetry::cancel() {
    m_timers.unschedule(kTimerKey);
    m_request = nullptr;
}

void PacedRetry::callWhenDue() {
    if (engine::Clock::milliseconds() < m_dueMs) return;
    m_timers.unschedule(kTimerKey);
    // The request may fail at once and ask for the next repeat.
    std::exchange(m_request, nullptr)();
}
