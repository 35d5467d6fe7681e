#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/rows/Reward.h"

/// The privileges of one VIP level: a row of "vip.csv", and the same record when the server replaces
/// the table. Counts are per day unless they say otherwise.
struct [[gnu::packed]] T_VipInfo {
    int32_t threshold = 0;  ///< charged credit from which the level holds
    uint8_t level = 0;
    uint8_t staminaCapBonus = 0;
    uint8_t staminaPurchases = 0;
    uint8_t reserved7 = 0;
    uint8_t taskRefreshes = 0;
    uint8_t canFinishTaskAtOnce = 0;
    uint8_t listedPrivilege10 = 0;  ///< the listed ones are the server's; the client only shows them
    uint8_t moneyTreeUses = 0;
    uint8_t elitePurchases = 0;
    uint8_t extraActivePurchases = 0;
    uint8_t mysteryShopRefreshes = 0;
    uint8_t listedPrivilege15 = 0;
    uint8_t creditRevives = 0;  ///< per battle
    uint8_t goldRevives = 0;    ///< per battle
    uint8_t listedPrivilege18 = 0;
    uint8_t towerResets = 0;
    uint8_t hasDoubleSpeed = 0;
    uint8_t listedPrivilege21 = 0;
    uint8_t listedPrivilege22 = 0;
    uint8_t reserved23 = 0;
    uint8_t reserved24 = 0;
    uint8_t listedPrivilege25 = 0;
};
static_assert(sizeof(T_VipInfo) == 26);

/// The gift of one VIP level ("vip_reward.csv").
struct T_VipDBRewardInfo {
    uint8_t level = 0;
    std::vector<T_Reward> rewards;
};
