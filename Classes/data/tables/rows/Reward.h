#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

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

/// The hero slots that a claim of so many heroes takes: at most 255, as a claim asks for them in 8 bits.
/// Wrapped, 256 heroes would take none.
constexpr uint8_t heroSlotsFor(int64_t heroes) {
    return static_cast<uint8_t>(std::clamp<int64_t>(heroes, 0, UINT8_MAX));
}

/// The hero slots that a claim of these rewards takes, for all their heroes.
inline uint8_t heroSlotsFor(std::span<const T_Reward> rewards) {
    int64_t heroes = 0;
    for (const T_Reward& reward : rewards) heroes += reward.type == RewardType::Hero ? reward.amount : 0;
    return heroSlotsFor(heroes);
}
