// The one source of the date and time. It follows the system's clock unless a host or a test
// simulates it. Any thread may read it.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // Since the epoch.
    static int64_t seconds();
    static int64_t milliseconds();

    // The calendar fields of a moment in the local time zone; all zero if it is out of range.
    static std::tm localTime(int64_t seconds);

    // Stops the clock at the given moment; from then on only advance() moves it.
    static void simulate(int64_t seconds);
    static void advance(int64_t milliseconds);
    static void followSystem();
};

}  // namespace engine
