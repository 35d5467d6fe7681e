#pragma once

#include <cstdint>
#include <type_traits>

#include "data/tables/rows/Reward.h"

/// Where a reward comes from. It decides how the reward's type byte is read.
enum class E_Reward_Type : uint8_t {
    None = 0,
    Achievement = 1,  ///< also the questionnaire, the first recharge and the star chests
    DailyTask = 2,
    StoryTask = 3,
    DailyLogin = 4,
    ShopExchange = 5,
    ClimbTower = 6,
    General = 7,  ///< mail, gifts, the world-boss shop, activities, the battle result
    OnlineTime = 8,
    ItemUse = 9,
    MonthlySign = 10,
    Vip = 11,  ///< also the month card
    Fusion = 12,
    ShopPurchase = 13,
};
using RewardSource = E_Reward_Type;

/// What a reward is, whatever its source called it.
using E_RewardItem_Type = RewardType;

/// A reward's type byte as its source codes it: pass a number or any of the tables' reward enums.
struct RewardCode {
    template <class Code>
    requires std::is_integral_v<Code> || std::is_enum_v<Code>
    constexpr RewardCode(Code code) : byte(static_cast<uint8_t>(code)) {}

    uint8_t byte;
};

/// The type byte of a hero fragment from ShopExchange, where the byte is the kind of the item.
inline constexpr uint8_t kExchangedFragment = 2;

/// What a source means by a type byte; None for a byte that it does not use.
RewardType rewardTypeOf(RewardSource source, RewardCode code);
