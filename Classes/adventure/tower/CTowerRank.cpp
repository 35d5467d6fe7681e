#include "adventure/tower/CTowerRank.h"

bool CTowerRank::init() {
    return false;  // TODO
}

void CTowerRank::refreshPlayerInfo(const MSG_PLAYER_BASE_DB&) {
    // TODO
}
