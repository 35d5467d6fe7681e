/*
 * Names shared text ids and fixes the caption order, HP, attack, speed, by which EvolutionSuccess
 * indexes its rows.
 */
#pragma once

#include <array>

#include "data/tables/CommonTexts.h"

// The texts that several growth screens share.

inline constexpr TextId kAskGiveUpGoldHero{40688};
inline constexpr TextId kNoSuitableHero{40708};
inline constexpr TextId kGoldShortTitle{40791};
inline constexpr TextId kMaterialsShortTitle{40053};
inline constexpr std::array kStatCaptions{texts::kHp, texts::kAttack, texts::kSpeed};
