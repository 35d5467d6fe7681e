#pragma once

#include "engine/core/Color.h"

// The game's own colours, beside the engine's plain ones.
namespace engine::colors {

/// Titles, amounts and whatever else stands out.
inline constexpr Rgb kGold{250, 215, 0};
/// The names under rewards.
inline constexpr Rgb kLemon{255, 250, 0};
/// The numbers on badges.
inline constexpr Rgb kIvory{255, 255, 230};
/// Pictures of what is locked or out of reach.
inline constexpr Rgb kDarkGray{100, 100, 100};

}  // namespace engine::colors
