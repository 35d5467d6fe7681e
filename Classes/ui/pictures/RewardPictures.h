#pragma once

#include <string_view>

#include "data/tables/rows/TextId.h"
#include "framework/Prelude.h"
#include "ui/pictures/RewardCoding.h"

class CJXLabelFont;

/// The tag of the child that marks a reward icon as a hero fragment; addRewardIcon makes both.
inline constexpr int kFragmentMarkTag = 101;
inline constexpr std::string_view kFragmentMarkPicture = "HeroPatchIcon_2.png";

/// The icon of gold, diamonds and the other currencies; empty for heroes and items.
std::string_view currencyPicture(RewardType type);
/// The name of a currency, hero or item; None when it is unknown.
TextId rewardName(RewardType type, uint16_t id = 0);
/// Only the picture; an unknown reward changes nothing.
void setRewardPicture(Sprite* icon, RewardType type, uint16_t id = 0);

/// Shows a reward on an icon, whose scale and fragment mark it resets, and its name on the label if there is
/// one. A type byte that the source does not use changes nothing further.
void SetRewardIconInfo(RewardSource source, Sprite* icon, CJXLabelFont* label, RewardCode type, uint16_t id);
