#include "shop/activities/CEatPeach.h"

bool CEatPeach::init() {
    return false;  // TODO
}

void CEatPeach::initData() {
    // TODO
}
