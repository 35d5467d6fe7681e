/*
 * Translates the type byte of a reward into a common RewardType, because sources number their
 * rewards differently. Byte 3, for example, is a hero for General, diamonds for DailyTask and gold
 * for ShopPurchase. The source's number is the index into a table of codings, so the order of that
 * table must follow E_Reward_Type, and a new source needs its entry at the same position.
 */
#include "ui/pictures/RewardCoding.h"

#include <array>

namespace {

using enum RewardType;

/// The meanings of the type bytes from 0 up, and of all higher ones.
struct Coding {
    // Entries that a shorter list leaves out are value-initialised, so they take the enum's zero
    // value.
    std::array<RewardType, 9> byType{};
    RewardType otherwise = None;
};

constexpr Coding kUsual{{None, Gold, Diamonds, Hero, Item, FriendshipPoints, Stamina, SoulStones, GodJade}};
// Starts one later than the usual coding: gold is 2 and diamonds 3.
constexpr Coding kTask{{None, None, Gold, Diamonds}};

/// By source, from 0 up.
constexpr std::array kCodings{
    Coding{},
    Coding{{None, Gold, Diamonds, Hero, Item}},                                         // Achievement
    kTask,                                                                              // DailyTask
    kTask,                                                                              // StoryTask
    Coding{{None, Gold, Diamonds}},                                                     // DailyLogin
    Coding{{Item, Item, Item, Item, Item, Item, Item, Hero, Item}, Item},               // ShopExchange
    kUsual,                                                                             // ClimbTower
    kUsual,                                                                             // General
    kUsual,                                                                             // OnlineTime
    kUsual,                                                                             // ItemUse
    kUsual,                                                                             // MonthlySign
    kUsual,                                                                             // Vip
    Coding{{Item, Item, Item, Item, Item, Item, Item, Item, Item}, Item},               // Fusion
    Coding{{None, Diamonds, Stamina, Gold, FriendshipPoints, Item, SoulStones, Hero}},  // ShopPurchase
};

}  // namespace

RewardType rewardTypeOf(RewardSource source, RewardCode code) {
    const size_t index = static_cast<size_t>(source);
    // Keeps a source number beyond the table from reading past its end; such a source has no
    // meaning for any byte.
    if (index >= kCodings.size()) return None;
    const Coding& coding = kCodings[index];
    // Bytes 0 to 8 are looked up, and from 9 on the coding's fallback applies. That is Item for
    // ShopExchange and Fusion, so their byte 20 still means an item, and None for the other
    // sources.
    return code.byte < coding.byType.size() ? coding.byType[code.byte] : coding.otherwise;
}
