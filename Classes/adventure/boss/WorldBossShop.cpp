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

void WorldBossShop::createBossShopView(const MSG_RESP_WORLDBOSS_SHOP_INFO&) {
    // TODO
}

void WorldBossShop::RespWordShopBuy() {
    // TODO
}
