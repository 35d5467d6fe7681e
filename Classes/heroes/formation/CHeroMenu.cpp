#include "heroes/formation/CHeroMenu.h"

bool CHeroMenu::init() {
    return false;  // TODO
}

void CHeroMenu::initShow() {
    // TODO
}

void CHeroMenu::changeHero() {
    // TODO
}

void CHeroMenu::setReloadOnShow(bool) {
    // TODO
}

void CHeroMenu::requestExtraJuniorFormation(uint32_t) {
    // TODO
}

void CHeroMenu::respExtraJuniorFormation(const MSG_RESP_EXTRA_JUNIOR_FORMATION&) {
    // TODO
}
