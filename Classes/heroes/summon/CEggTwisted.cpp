#include "heroes/summon/CEggTwisted.h"

bool CEggTwisted::init() {
    return false;  // TODO
}

void CEggTwisted::setDrawCount(uint8_t) {
    // TODO
}

void CEggTwisted::clearResults() {
    // TODO
}

void CEggTwisted::addItemID(const T_EggInfo&) {
    // TODO
}

void CEggTwisted::setPatchBtnshow(uint16_t) {
    // TODO
}
