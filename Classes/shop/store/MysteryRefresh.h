#pragma once

#include <string_view>

/// The stored setting that is 1 from a free refresh of the mystery shop until the player has looked at it.
inline constexpr std::string_view kMysteryRefreshKey = "MysteryRefreshShop";
