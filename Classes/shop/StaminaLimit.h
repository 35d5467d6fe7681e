#pragma once

#include "data/tables/rows/TextId.h"

/// From this much stamina on, no more can be bought or eaten.
inline constexpr int kStaminaLimit = 500;
inline constexpr TextId kStaminaAtLimit{40541};
