#include "adventure/entry/CReinSel.h"

bool CReinSel::init() {
    return false;  // TODO
}

void CReinSel::refreshReinforementInfo() {
    // TODO
}
