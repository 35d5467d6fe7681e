#pragma once

#include <cstdint>

#include "framework/Singleton.h"

/// Asks for the pages of the world-boss damage ranks, and keeps them with the player's own figures.
class WorldBossManager : public Singleton<WorldBossManager> {
public:
    void sendRequestDamageRankMsg(uint8_t kind, int32_t page);
};
