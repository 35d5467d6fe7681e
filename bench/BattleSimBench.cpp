#include "bench/Bench.h"
#include "tests/battle/sim/Arena.h"

namespace {

// Every launch follows at once, so no time is spent waiting for a player.
const bench::Registration simulation("battle simulation", [](bench::Report& report) {
    constexpr uint32_t kBattles = 50;
    int64_t playedMs = 0;
    const double seconds = bench::secondsPerCall([&] {
        playedMs = 0;
        for (uint32_t seed = 0; seed < kBattles; ++seed) {
            std::mt19937 dice(seed);
            Arena arena;
            arena.fillAtRandom(dice, 1, kSlotsPerWave);
            arena.start();
            playOut(arena, dice);
            playedMs += arena.playedMs;
        }
    });
    report.atLeast("4 heroes, 8 monsters, 8 props: times real time",
                   static_cast<double>(playedMs) / 1000 / seconds, 2000, "x");
});

}  // namespace
