#include "home/friends/CFriends.h"

bool CFriends::init() {
    return false;  // TODO
}

void CFriends::refreshCellLayer(const MSG_PLAYER_BASE_DB&) {
    // TODO
}

void CFriends::setApplyBtnShow(bool) {
    // TODO
}
