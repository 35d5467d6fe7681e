#include "ui/guide/CNewFuncOpen.h"

bool CNewFuncOpen::init() {
    return false;  // TODO
}

void CNewFuncOpen::clearGuideIDs() {
    // TODO
}

void CNewFuncOpen::addGuideID(uint16_t) {
    // TODO
}

void CNewFuncOpen::OnCloseBtnClicked() {
    // TODO
}
