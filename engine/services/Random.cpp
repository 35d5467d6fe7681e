#include "engine/services/Random.h"

#include <random>

#include "engine/core/Lifetime.h"
#include "engine/services/Clock.h"

namespace engine {
namespace {

std::mt19937 g_generator;
std::optional<uint32_t> g_fixedSeed;

const lifetimes::Reset g_unfixedSeedAnew{Lifetime::Process, [] { Random::fixSeed(std::nullopt); }};

}  // namespace

void Random::seedFromClock() {
    // Milliseconds, so that two starts within a second draw differently; the low 32 bits are enough.
    g_generator.seed(g_fixedSeed.value_or(static_cast<uint32_t>(Clock::milliseconds())));
}

void Random::fixSeed(std::optional<uint32_t> seed) {
    g_fixedSeed = seed;
    seedFromClock();
}

int32_t Random::next() {
    return static_cast<int32_t>(g_generator() >> 1);
}

int32_t Random::below(int32_t count) {
    return count > 0 ? next() % count : 0;
}

float Random::between(float low, float high) {
    constexpr double kRange = 1U << 31;
    return low + (high - low) * static_cast<float>(next() / kRange);
}

}  // namespace engine
