#include "data/managers/CFriendsManager.h"

bool CFriendsManager::IsInFriendsUserID(int64_t) const {
    return {};  // TODO
}

size_t CFriendsManager::getFriendCount() const {
    return {};  // TODO
}

size_t CFriendsManager::getApplicationCount() const {
    return {};  // TODO
}

size_t CFriendsManager::getGiftCount() const {
    return {};  // TODO
}

void CFriendsManager::setGiftsReceivedToday(uint8_t) {
    // TODO
}

void CFriendsManager::IsNewFriends(const MSG_PLAYER_BASE_DB&) {
    // TODO
}

void CFriendsManager::RequestDelFriends() {
    // TODO
}

void CFriendsManager::RequestAllReceiveGift() {
    // TODO
}

void CFriendsManager::RespFriendsBaseInfo(const MSG_RESP_PLAYER_BASEINFO&) {
    // TODO
}

void CFriendsManager::RequestFarmFriendsInfo() {
    // TODO
}
