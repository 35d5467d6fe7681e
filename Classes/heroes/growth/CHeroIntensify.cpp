#include "heroes/growth/CHeroIntensify.h"

bool CHeroIntensify::init() {
    return false;  // TODO
}

void CHeroIntensify::setTarget(uint32_t) {
    // TODO
}

void CHeroIntensify::refreshIntensifytargetInfo() {
    // TODO
}

void CHeroIntensify::refreshIntensifyAfterInfo() {
    // TODO
}

uint32_t CHeroIntensify::getTarget() const {
    return {};  // TODO
}

void CHeroIntensify::setOpener(MenuState) {
    // TODO
}

void CHeroIntensify::setOffering(uint16_t, uint32_t) {
    // TODO
}

void CHeroIntensify::setAddOfferingBG(int, uint16_t) {
    // TODO
}

void CHeroIntensify::refreshIntensifyOfferingsInfo() {
    // TODO
}

void CHeroIntensify::initAutoBtn() {
    // TODO
}

bool CHeroIntensify::isAutoPicked() const {
    return {};  // TODO
}
