#include "home/settings/CSetting_Sound.h"

bool CSetting_Sound::init() {
    return false;  // TODO
}

void CSetting_Sound::setEnterBattle(bool) {
    // TODO
}
