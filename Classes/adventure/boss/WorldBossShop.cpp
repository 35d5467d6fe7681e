#include "adventure/boss/WorldBossShop.h"

bool WorldBossShop::init() {
    return false;  // TODO
}

void WorldBossShop::refreshBosscoin() {
    // TODO
}

void WorldBossShop::refreshBosscoinTimes() {
    // TODO
}
