#include "battle/view/result/AddYrjpFriend.h"

bool AddYrjpFriend::init() {
    return false;  // TODO
}

void AddYrjpFriend::setAidPlayer(const MSG_AID_DB&) {
    // TODO
}

bool AddYrjpFriend::takeAfterBattleFlag() {
    return {};  // TODO
}
