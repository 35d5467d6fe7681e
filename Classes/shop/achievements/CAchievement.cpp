#include "shop/achievements/CAchievement.h"

bool CAchievement::init() {
    return false;  // TODO
}

void CAchievement::refreshCurValue(uint16_t, int32_t) {
    // TODO
}

void CAchievement::refreshCurInfo(uint16_t, uint16_t, bool) {
    // TODO
}
