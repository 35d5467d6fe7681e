#include "data/managers/WorldBossManager.h"

void WorldBossManager::sendRequestDamageRankMsg(uint8_t, int32_t) {
    // TODO
}
