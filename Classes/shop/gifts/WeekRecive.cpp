#include "shop/gifts/WeekRecive.h"

bool WeekRecive::init() {
    return false;  // TODO
}

bool WeekRecive::allowsAutoOpen() const {
    return {};  // TODO
}

void WeekRecive::OnCloseBtnClicked() {
    // TODO
}
