#pragma once

#include "data/tables/rows/TextId.h"

/// The texts that the friends' screens and their manager share.
namespace texts {

inline constexpr TextId kGiveGift{60040};
inline constexpr TextId kAlreadyFriends{40564};

}  // namespace texts
