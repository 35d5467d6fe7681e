#pragma once

#include <cstddef>
#include <cstdint>

/// The activities. The server's activity switches are numbered the same way.
enum class ActivityPage : uint8_t {
    FirstRecharge = 0,
    OpenServerReward = 1,
    PeachCutting = 2,
    MonthCard = 3,
    VipReward = 4,
    GrowthPlan = 5,
    RechargeGift = 6,
    RechargeWelfare = 7,
};

inline constexpr std::size_t kActivityCount = 8;
