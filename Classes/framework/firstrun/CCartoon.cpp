#include "framework/firstrun/CCartoon.h"

bool CCartoon::init() {
    return false;  // TODO
}

void CCartoon::showCartoon(CartoonKind) {
    // TODO
}
