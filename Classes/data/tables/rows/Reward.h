#pragma once

#include <cstdint>

/// What a reward is. Tasks and the shop have codes of their own.
enum class RewardType : uint8_t {
    None = 0,
    Gold = 1,
    Diamonds = 2,
    Hero = 3,
    Item = 4,
    FriendshipPoints = 5,
    Stamina = 6,
    SoulStones = 7,
    GodJade = 8,
};

/// One reward, as the tables hold it and the server sends it.
struct [[gnu::packed]] T_Reward {
    RewardType type = RewardType::None;
    int32_t amount = 0;
    uint16_t id = 0;  ///< a hero's base id or an item id
};
static_assert(sizeof(T_Reward) == 7);

using T_RewardInfos = T_Reward;
