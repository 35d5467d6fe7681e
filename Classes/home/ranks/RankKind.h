#pragma once

#include <cstdint>

#include "data/tables/CommonTexts.h"
#include "framework/Prelude.h"

/// What a rank list orders its players by.
enum class RankKind : uint8_t { FightPower = 1, LastFightDamage = 2, TotalDamage = 3 };

/// The captions that the list's head and its rows share.
namespace rank_captions {

inline constexpr Rgb kColor{254, 228, 106};
inline constexpr TextId kRank{40912};
inline constexpr TextId kFightPower{40911};
inline constexpr TextId kLastFightDamage{40662};

constexpr TextId valueOf(RankKind kind) {
    if (kind == RankKind::FightPower) return kFightPower;
    return kind == RankKind::LastFightDamage ? kLastFightDamage : texts::kTotalDamage;
}

}  // namespace rank_captions
