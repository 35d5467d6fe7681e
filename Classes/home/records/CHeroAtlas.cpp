#include "home/records/CHeroAtlas.h"

bool CHeroAtlas::init() {
    return false;  // TODO
}

void CHeroAtlas::refreshPetInfo(uint16_t) {
    // TODO
}

uint16_t CHeroAtlas::getNextBaseID(uint16_t) const {
    return {};  // TODO
}

uint16_t CHeroAtlas::getUpBaseID(uint16_t) const {
    return {};  // TODO
}
