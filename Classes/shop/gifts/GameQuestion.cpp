#include "shop/gifts/GameQuestion.h"

bool GameQuestion::init() {
    return false;  // TODO
}

void GameQuestion::setOpenedFromSettings(bool) {
    // TODO
}
