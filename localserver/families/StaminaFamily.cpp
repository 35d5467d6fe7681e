// Stamina comes back point by point. The client only counts down to the next one.

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

constexpr int64_t kSecondsPerPoint = 180;

struct Recovery {
    std::optional<int64_t> nextPointTime;  // none while the stamina is full
};

// With no point on its way the fallback is the present time, so the result is 0.
int32_t secondsToNextPoint(Game& game) {
    return static_cast<int32_t>(game.state<Recovery>().nextPointTime.value_or(game.now()) - game.now());
}

// Stamina above the cap counts as full, never as a negative gap.
int32_t missingPoints(const Game& game) {
    return std::max(0, staminaCap(game) - game.player.base.stamina);
}

void recover(Game& game) {
    std::optional<int64_t>& next = game.state<Recovery>().nextPointTime;
    const std::optional<int64_t> before = next;

    if (next && *next <= game.now()) {
        // One point is due at the stored time and another for each full interval since. With the
        // point due at 1000 and the clock at 1400 that is 1 + 400 / 180 = 3 points, and the next
        // one is due at 1540.
        const int64_t points = 1 + (game.now() - *next) / kSecondsPerPoint;
        *next += points * kSecondsPerPoint;
        earn(game, PlayerAttribute::Stamina,
             static_cast<int32_t>(std::min<int64_t>(points, missingPoints(game))));
    }
    // This runs on each tick, so stamina spent elsewhere is noticed here and starts a fresh
    // interval, while a running one is left alone.
    if (missingPoints(game) == 0) {
        next.reset();
    } else if (!next) {
        next = game.now() + kSecondsPerPoint;
    }
    // The client is told only when the due time has moved; in between it counts by itself.
    if (next != before) setAttribute(game, PlayerAttribute::StaminaRecoverSeconds, secondsToNextPoint(game));
}

}  // namespace

void addStaminaFamily(Registry& registry) {
    registry.when<TimePassed>(recover);
    registry.when<LoginStarting>(
        [](Game& game) { game.player.base.staminaRecoverSeconds = secondsToNextPoint(game); });
}

}  // namespace localserver
