#include "data/managers/CFriendsManager.h"

void CFriendsManager::InitFriendsUserID(const MSG_RESP_PLAYER_DATA_FRIEND&) {
    // TODO
}

void CFriendsManager::RespGift(const MSG_RESP_PLAYER_DATA_FRIEND_GIFT&) {
    // TODO
}
