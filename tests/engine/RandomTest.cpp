/*
 * Checks that a seed taken from the clock depends on the millisecond and that a fixed seed
 * overrides the clock.
 */
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "tests/support/Restore.h"

namespace engine {
namespace {

std::vector<int32_t> drawsSeededAt(int64_t seconds, int64_t milliseconds) {
    Clock::simulate(seconds);
    Clock::advance(milliseconds);
    Random::seedFromClock();
    std::vector<int32_t> draws;
    // Four draws make it unlikely that different seeds agree by chance.
    for (int i = 0; i < 4; ++i) draws.push_back(Random::next());
    return draws;
}

TEST(RandomTest, TheClockSeedsByTheMillisecondAndAFixedSeedRepeats) {
    // Clock and seed are shared by the whole process, so they are put back however the test ends.
    const AtExit systemTimeAndSeed([] {
        Random::fixSeed(std::nullopt);
        Clock::followSystem();
    });
    constexpr int64_t kMoment = 1'800'000'000;
    EXPECT_EQ(drawsSeededAt(kMoment, 250), drawsSeededAt(kMoment, 250));
    EXPECT_NE(drawsSeededAt(kMoment, 250), drawsSeededAt(kMoment, 750));  // within one second

    Random::fixSeed(7);
    const std::vector<int32_t> fixed = drawsSeededAt(kMoment, 0);
    EXPECT_EQ(drawsSeededAt(kMoment + 60, 1), fixed);
}

}  // namespace
}  // namespace engine
