#include "battle/view/CBattleMenu.h"

bool CBattleMenu::init() {
    return false;  // TODO
}

void CBattleMenu::CloseAutoBattle() {
    // TODO
}

void CBattleMenu::setHeroHp(int, int) {
    // TODO
}
