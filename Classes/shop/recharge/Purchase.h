#pragma once

#include <cstdint>

/// Starts buying goods for real money by asking the server for an order id, whose answer hands the purchase
/// to the platform. It refuses, with a tip, while the last order is still fresh. Unknown goods do nothing.
void orderGoods(uint16_t goodsId);
