#include "shop/recharge/GameRecharge.h"

bool GameRecharge::init() {
    return false;  // TODO
}

void GameRecharge::refresh() {
    // TODO
}

void GameRecharge::refreshDoubleMark() {
    // TODO
}
