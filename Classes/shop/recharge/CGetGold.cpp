#include "shop/recharge/CGetGold.h"

bool CGetGold::init() {
    return false;  // TODO
}

void CGetGold::showInfo() {
    // TODO
}
