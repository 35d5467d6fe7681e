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
