#include "adventure/farming/FarmMain.h"

bool FarmMain::init() {
    return false;  // TODO
}

void FarmMain::AddFriendCell(const MSG_PLAYER_BASE_DB&) {
    // TODO
}

void FarmMain::RefreshFarmFriendInfo(const MSG_PLAYER_BASE_DB&) {
    // TODO
}
