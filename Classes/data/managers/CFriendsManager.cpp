/*
 * Answers questions about friends, applicants and gifts, and sends the friend requests once their
 * conditions hold. Agreeing, rejecting and deleting change the local lists right after sending,
 * whereas applying and the gift requests start a wait for their answer. The checks that refuse a
 * request, requireRoomForFriend and mayReceiveGifts, also tell the player why, so callers need no
 * message of their own.
 */
#include "data/managers/CFriendsManager.h"

#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "home/friends/CFriends.h"
#include "home/friends/FriendTexts.h"
#include "net/Requests.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kFriendListFull{40808};
constexpr TextId kNoGiftsLeftToday{40509};
constexpr TextId kGiftsTitle{40427};

/// Gifts hold stamina, and from this much on the player must use some first.
constexpr int32_t kStaminaCeiling = 500;

}  // namespace

int64_t CFriendsManager::getUserIDByIdx(size_t index) const {
    return index < m_friends.size() ? m_friends[index] : 0;
}

bool CFriendsManager::IsInFriendsUserID(int64_t userId) const {
    return std::ranges::count(m_friends, userId) != 0;
}

int64_t CFriendsManager::getWaitUserIDByIdx(size_t index) const {
    return index < m_applicants.size() ? m_applicants[index] : 0;
}

bool CFriendsManager::IsInFriendsWaitUserID(int64_t userId) const {
    return std::ranges::count(m_applicants, userId) != 0;
}

size_t CFriendsManager::friendCap() {
    const T_PlayerInfo* level = CStaticDB::Instance()->getPlayerInfo(player().getLvl());
    // A level without a table row falls back to the most friends that the protocol's list allows.
    return level ? level->friendCap : MSG_RESP_PLAYER_DATA_FRIEND::kMaxFriends;
}

bool CFriendsManager::requireRoomForFriend() const {
    // With a cap of 20, the 19th friend still leaves room and the 20th fills the list.
    if (m_friends.size() < friendCap()) return true;
    showMessage(kFriendListFull);
    return false;
}

const T_FriendGift* CFriendsManager::getGiftInfoByIdx(size_t place) const {
    return place < m_gifts.size() ? &m_gifts[place] : nullptr;
}

const T_FriendGift* CFriendsManager::getGiftInfoByIndex(uint32_t giftIndex) const {
    const auto gift =
        std::ranges::find_if(m_gifts, [=](const T_FriendGift& g) { return g.index == giftIndex; });
    // The pointer leads into m_gifts and holds only until that list changes.
    return gift == m_gifts.end() ? nullptr : &*gift;
}

void CFriendsManager::RequestFriendsApply(const std::string& name, int64_t userId) {
    // The own name is tested first, so applying to oneself ends silently even when the list is
    // full.
    if (name == player().getName() || !requireRoomForFriend()) return;
    // The request carries the name; the user id serves only to find out whether they are friends
    // already.
    if (!IsInFriendsUserID(userId)) return sendAndWait(MSG_REQUEST_FRIEND_ADD{{}, {}, name});

    if (auto* screen = existingScreen<CFriends>()) screen->setApplyBtnShow(false);
    showMessage(texts::kAlreadyFriends);
}

void CFriendsManager::RequestFriendsAgree(int64_t userId) {
    send(MSG_REQUEST_FRIEND_AGREE{{}, userId});
    // The applicant leaves the list at once, without waiting for the server.
    RespFriendsWaitUserID(ListChange::Remove, userId);
}

void CFriendsManager::RequestFriendsReject(int64_t userId) {
    send(MSG_REQUEST_FRIEND_REJECT{{}, userId});
    RespFriendsWaitUserID(ListChange::Remove, userId);
}

void CFriendsManager::RequestDelFriends() {
    send(MSG_REQUEST_FRIEND_DEL{{}, m_selectedFriend});
    RespFriendsUserID(ListChange::Remove, m_selectedFriend);
}

bool CFriendsManager::RequestGiving(int64_t userId) {
    // Nothing is sent for a friend already in today's set.
    if (IsGivingUserID(userId)) return false;
    const MSG_PLAYER_BASE_DB* card = PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(userId);
    sendAndWait(MSG_REQUEST_FRIEND_GIFT{{}, card ? card->unused[0] : uint8_t{0}, userId});
    return true;
}

void CFriendsManager::RequestReceiveGift(uint32_t giftIndex) {
    if (mayReceiveGifts()) sendAndWait(MSG_REQUEST_FRIEND_RECEIVE_GIFT{{}, giftIndex});
}

void CFriendsManager::RequestAllReceiveGift() {
    if (mayReceiveGifts()) sendAndWait(MSG_REQUEST_FRIEND_RECEIVE_ALL_GIFT{});
}

bool CFriendsManager::mayReceiveGifts() const {
    // Stamina is checked before the daily limit, so only one message appears: 500 is refused here,
    // while 499 goes on to the gift count.
    if (player().getManual() >= kStaminaCeiling) {
        showRisingText(texts::kStaminaFull, colors::kRed);
        return false;
    }
    if (giftsLeftToday() == 0) showMessage(kNoGiftsLeftToday, kGiftsTitle);
    return giftsLeftToday() > 0;
}

void CFriendsManager::RequestFriendsBaseInfo(int64_t userId, CardPurpose purpose) {
    // The single id is passed as a range of length one.
    PlayerBaseInfoManager::Instance()->RequestPlayerBaseInfoByUserID({&userId, 1}, purpose);
}

void CFriendsManager::RequestFarmFriendsInfo() {
    for (const int64_t userId : m_friends) {
        // Friends whom the farm already knows are skipped. With 10 friends of whom 4 are known, 6
        // requests go out, and a wait is begun for each.
        if (m_friendsKnownToFarm.contains(userId)) continue;
        RequestFriendsBaseInfo(userId, CardPurpose::FarmFriends);
        beginWait();
    }
}
