#include "adventure/entry/CReadyInfo.h"

bool CReadyInfo::init() {
    return false;  // TODO
}

void CReadyInfo::setRealSelId(uint16_t) {
    // TODO
}
