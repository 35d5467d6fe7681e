#pragma once

#include "net/protocol/PlayerRecords.h"

namespace localserver {

class Game;

/// The player's damage to the world boss, by which the damage ranks place them.
struct BossDamage {
    int32_t lastFight = 0;
    int32_t total = 0;
};

/// That damage with its ranks; without damage the rank is 0.
T_WorldBossRank_DB bossStanding(Game& game);
void sendOwnDamageRanks(Game& game);

}  // namespace localserver
