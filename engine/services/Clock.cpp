/*
 * Answers the time from the system's clock or, while a flag is set, from a stored count of
 * milliseconds. The seconds are derived from the milliseconds, so both follow the same switch.
 */
#include "engine/services/Clock.h"

#include <atomic>
#include <chrono>

#include "engine/core/Lifetime.h"

namespace engine {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

std::atomic<bool> g_simulated{false};
std::atomic<int64_t> g_simulatedMilliseconds{0};

// A test that simulates time leaves the next one the system's.
const lifetimes::Reset g_systemTimeAnew{Lifetime::Process, [] { Clock::followSystem(); }};

}  // namespace

int64_t Clock::seconds() {
    return milliseconds() / kMillisecondsPerSecond;
}

int64_t Clock::milliseconds() {
    if (g_simulated) return g_simulatedMilliseconds;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::tm Clock::localTime(int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm fields{};
    return localtime_r(&moment, &fields) ? fields : std::tm{};
}

void Clock::simulate(int64_t seconds) {
    // The moment is stored before the flag is raised, so a thread that sees the flag also sees
    // this moment and not an earlier one. `simulate(5)` stores 5000.
    g_simulatedMilliseconds = seconds * kMillisecondsPerSecond;
    g_simulated = true;
}

void Clock::advance(int64_t milliseconds) {
    g_simulatedMilliseconds += milliseconds;
}

void Clock::followSystem() {
    g_simulated = false;
}

}  // namespace engine
