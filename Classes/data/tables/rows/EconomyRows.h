#pragma once

#include <cstdint>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/Reward.h"
#include "data/tables/rows/TextId.h"

/// A hero fragment's item id is its hero's base id plus this.
inline constexpr uint16_t kHeroFragmentIdOffset = 10000;

/// "item.csv"
struct T_ItemInfo {
    uint16_t id = 0;  ///< also the key of a fragment's recipe
    TextId name{};
    ItemKind kind{};
    uint8_t quality = 0;
    TextId description{};
    bool usable = false;

    /// A hero fragment's name id doubles as its hero's base id.
    uint16_t fragmentHeroId() const { return codeOf(name); }
};

/// An offer of the item shop ("shop.csv").
struct T_ShopInfo {
    uint16_t id = 0;
    ShopCurrency currency{};
    uint16_t price = 0;
    ShopGoods goods{};
    uint16_t count = 0;
    uint16_t goodsId = 0;
    uint8_t dailyLimit = 0;  ///< stamina takes its limit from the VIP row
};

/// One player level ("player_lvl.csv").
struct T_PlayerInfo {
    uint8_t level = 0;
    int32_t totalExp = 0;  ///< from this level to the next
    uint16_t staminaCap = 0;
    uint8_t heroSlots = 0;
    uint8_t friendCap = 0;
    RewardType rewardType{};  ///< for reaching the level
    uint16_t rewardCount = 0;
    uint16_t rewardId = 0;
};
