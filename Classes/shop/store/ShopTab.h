#pragma once

#include <cstdint>

/// The tabs of the shop.
enum class ShopTab : uint8_t { Eggs = 0, Items = 1, Mystery = 2 };

/// The three ways to draw summon eggs.
enum class EggKind : uint8_t { Friendship = 1, Single = 2, Ten = 3 };
