// The one source of random numbers on the main thread.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Random {
public:
    // Starts a new sequence: from the fixed seed if there is one, else from the clock.
    static void seedFromClock();

    // Makes every run repeat itself. No value goes back to the clock.
    static void fixSeed(std::optional<uint32_t> seed);

    // From 0 to 2^31 - 1.
    static int32_t next();

    // From 0 to count - 1; 0 when count is not positive.
    static int32_t below(int32_t count);

    static float between(float low, float high);
};

}  // namespace engine
