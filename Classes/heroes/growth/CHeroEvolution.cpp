#include "heroes/growth/CHeroEvolution.h"

bool CHeroEvolution::init() {
    return false;  // TODO
}

uint32_t CHeroEvolution::getTarget() const {
    return {};  // TODO
}

void CHeroEvolution::RefreshGold() {
    // TODO
}
