#pragma once

// What the item shop at the local server keeps of the player.

#include <cstdint>
#include <map>

namespace localserver {

struct ShopPurchases {
    std::map<uint16_t, int> today;  // by offer id
};

}  // namespace localserver
