// What the parts of the battle's menu bar share.
#pragma once

#include <cstdint>

#include "framework/Prelude.h"

/// Icons are built from this hero before the battle's own are known.
constexpr uint16_t kPlaceholderHero = 1;

/// To the right, to the left and back to the middle, in four steps of so many seconds.
inline Action swayAside(float stepSeconds, float distance) {
    const Action out = act::moveBy(stepSeconds, {distance, 0});
    return act::sequence(out, act::moveBy(2 * stepSeconds, {-2 * distance, 0}), out);
}
