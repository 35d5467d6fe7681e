#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Scheduler.h"

/// Asks a server again after a failed request, as often as it takes, but no faster than a waiting player
/// needs: a second after the first failure, then twice as long after each further one, up to four seconds.
/// A server that is down then costs the battery little, and one that comes back is not flooded. The waits
/// follow the game's clock, so simulated time paces them as well.
class PacedRetry {
public:
    static constexpr int64_t kFirstWaitMs = 1000;
    static constexpr int64_t kLongestWaitMs = 4000;

    /// Calls `request` when the wait for this failure is over, in place of a repeat that is still waiting.
    void retry(std::function<void()> request);
    /// An answer came: the next failure waits the shortest time again.
    void succeeded() { m_wait = kFirstWaitMs; }
    /// Drops a repeat that is still waiting.
    void cancel();

private:
    void callWhenDue();

    engine::Timers m_timers;
    std::function<void()> m_request;
    int64_t m_dueMs = 0;
    int64_t m_wait = kFirstWaitMs;
};
