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
