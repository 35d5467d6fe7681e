#include "heroes/growth/CHeroAdvance.h"

bool CHeroAdvance::init() {
    return false;  // TODO
}

void CHeroAdvance::refreshDemandInfo(bool) {
    // TODO
}

void CHeroAdvance::respAdvanceInfo() {
    // TODO
}

void CHeroAdvance::setTatgetID(uint32_t) {
    // TODO
}

uint32_t CHeroAdvance::getTarget() const {
    return {};  // TODO
}

void CHeroAdvance::setOfferingsInfo(uint32_t) {
    // TODO
}

uint32_t CHeroAdvance::getOffering() const {
    return {};  // TODO
}

void CHeroAdvance::setOpener(MenuState) {
    // TODO
}
