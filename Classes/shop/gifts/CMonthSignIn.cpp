#include "shop/gifts/CMonthSignIn.h"

bool CMonthSignIn::init() {
    return false;  // TODO
}

void CMonthSignIn::checkMonthSign() {
    // TODO
}

bool CMonthSignIn::canSign() const {
    return {};  // TODO
}

void CMonthSignIn::OnCloseBtnClicked() {
    // TODO
}
