#pragma once

#include <cstdint>

#include "framework/Prelude.h"

// The offline battle has no server to roll drops, so it throws some for show.

void throwMockLoot(Vec2 position, uint16_t spread, bool elite);
/// Three bursts of coins, then the rest.
void throwMockBossLoot(Vec2 position, uint16_t spread);
