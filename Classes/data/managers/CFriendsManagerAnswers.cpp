/*
 * Applies the server's friend answers to the lists of friends, applicants and gifts, then brings
 * the screens that show them up to date. Gifts are kept only for listed friends, so the friend
 * list has to be filled before gifts are stored. List changes run through the two change handlers,
 * and gift removals end in DelGiftInfo. A new friend's announcement may wait for the player's
 * card, which PlayerBaseInfoManager requests and hands back through IsNewFriends.
 */
#include "adventure/farming/FarmMain.h"
#include "battle/view/result/AddYrjpFriend.h"
#include "battle/view/result/CBattleResult.h"
#include "data/managers/CFriendsManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/friends/CFriendFunction.h"
#include "home/friends/CFriends.h"
#include "home/friends/FriendTexts.h"
#include "net/Requests.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNewFriend{40533};
constexpr TextId kApplicationSent{40142};
constexpr TextId kAlreadyAsked{40565};
constexpr TextId kGiftSent{40220};
constexpr TextId kGiftNotSent{40679};
constexpr TextId kGiftReceived{40136};
constexpr TextId kGiftsReceived{40919};
constexpr TextId kNoGiftReceived{40918};

void announceFriend(const MSG_PLAYER_BASE_DB& card) {
    showScreenTip(formatText(kNewFriend, card.name.str()));
}

// Does nothing while the home display does not exist, so answers may arrive before it is built.
void refreshHomeBadge() {
    if (auto* home = existingScreen<CTeamDisplay>()) home->setFriendsTipShow();
}

}  // namespace

void CFriendsManager::InitFriendsUserID(const MSG_RESP_PLAYER_DATA_FRIEND& answer) {
    m_friends.assign(answer.friends().begin(), answer.friends().end());
    m_givenToday.clear();
    // The flags in givenToday run parallel to the friend list: the flag at index 2 belongs to
    // m_friends[2]. The list must therefore keep the answer's order until this loop is done.
    for (size_t index = 0; index < m_friends.size(); ++index) {
        if (answer.givenToday[index] != 0) AddGivingUserID(m_friends[index]);
    }
    m_applicants.assign(answer.applicants().begin(), answer.applicants().end());
    // Someone who is already a friend is not kept as an applicant. The check reads m_friends, so
    // it has to follow the assignment above.
    std::erase_if(m_applicants, [this](int64_t userId) { return IsInFriendsUserID(userId); });
}

void CFriendsManager::RespGift(const MSG_RESP_PLAYER_DATA_FRIEND_GIFT& answer) {
    m_gifts.assign(answer.gifts().begin(), answer.gifts().end());
    // Drops gifts whose sender is not in m_friends. If this ran while the friend list was still
    // empty, it would drop them all.
    std::erase_if(m_gifts, [this](const T_FriendGift& gift) { return !IsInFriendsUserID(gift.senderId); });
}

void CFriendsManager::RespFriendsWaitUserID(ListChange change, int64_t userId) {
    // Adding an id twice leaves one entry, and removing an unknown id changes nothing. The screens
    // are refreshed in either case.
    if (change == ListChange::Add && !IsInFriendsWaitUserID(userId)) m_applicants.push_back(userId);
    if (change == ListChange::Remove) std::erase(m_applicants, userId);

    refreshHomeBadge();
    if (auto* screen = existingScreen<CFriends>()) screen->refreshFriendWaitTipInfo();
    if (auto* screen = currentScreen<CFriends>()) screen->refreshCurWaitPageInfo(false);
}

void CFriendsManager::RespFriendsUserID(ListChange change, int64_t userId) {
    if (change == ListChange::Add) addFriend(userId);
    if (change == ListChange::Remove) removeFriend(userId);

    if (auto* achievements = currentScreen<CAchiAndRewardMain>()) achievements->setUpdate(true, 0);
    // The count is read after the list has changed, so the screen gets the new number.
    if (auto* screen = existingScreen<CFriends>()) screen->setFriendNum(m_friends.size());
    if (auto* screen = currentScreen<CFriends>()) screen->refreshCurPageInfo(false);
}

void CFriendsManager::addFriend(int64_t userId) {
    // A friend whom the player has accepted is the answer to that, and needs no announcement.
    const bool accepted = answered<MSG_REQUEST_FRIEND_AGREE>([&](const auto& asked) {
                              return asked.applicantId == userId;
                          }).has_value();
    // The application is removed before the duplicate check, so it disappears even when the friend
    // is already listed.
    RespFriendsWaitUserID(ListChange::Remove, userId);
    // A repeated add stops here and neither lists nor announces the friend a second time.
    if (IsInFriendsUserID(userId)) return;
    m_friends.push_back(userId);
    if (accepted) return;

    PlayerBaseInfoManager& cards = *PlayerBaseInfoManager::Instance();
    // The announcement needs the name on the card. A cached card is announced at once; otherwise
    // the id is set aside and the card requested, and IsNewFriends finishes the work when it
    // arrives.
    if (const MSG_PLAYER_BASE_DB* card = cards.GetPlayerBaseInfo(userId)) return announceFriend(*card);
    m_unannouncedFriends.insert(userId);
    cards.RequestPlayerBaseInfoByUserID(userId);
}

void CFriendsManager::IsNewFriends(const MSG_PLAYER_BASE_DB& card) {
    // The erase returns 1 only for an id that was set aside, so other cards pass silently and a
    // waiting friend is announced once.
    if (m_unannouncedFriends.erase(int64_t{card.userId}) != 0) announceFriend(card);
}

// A friend's gifts leave with the friend, which keeps the rule that RespGift sets up. DelGiftInfo
// works by gift index, so the indexes of this sender are collected first.
void CFriendsManager::removeFriend(int64_t userId) {
    std::erase(m_friends, userId);
    std::set<uint32_t> theirGifts;
    for (const T_FriendGift& gift : m_gifts) {
        if (gift.senderId == userId) theirGifts.insert(uint32_t{gift.index});
    }
    DelGiftInfo(theirGifts);
}

void CFriendsManager::RespFriendsApply(const MSG_RESP_FRIEND_ADD& answer) {
    if (auto* screen = existingScreen<CFriends>()) screen->setApplyBtnShow(false);
    endWait();
    // A result outside these four shows no message, but the step after the switch still runs.
    switch (answer.result) {
        case FriendAddResult::Failed: showRefusal(texts::kActionFailed); break;
        case FriendAddResult::AlreadyFriends: showRefusal(texts::kAlreadyFriends); break;
        case FriendAddResult::AlreadyAsked: showRefusal(kAlreadyAsked); break;
        case FriendAddResult::Sent: showSuccess(kApplicationSent); break;
    }
    // The victory's follow-up waited for this answer, as it does for a declined offer, whatever the server
    // said. Left pending, it would open on the next request from the friends screen instead.
    if (auto* offer = popup<AddYrjpFriend>(); offer && offer->takeAfterBattleFlag()) {
        CBattleResult::_progressOpenNewFunction();
    }
}

void CFriendsManager::RespGiving(const MSG_RESP_FRIEND_GIFT& answer) {
    endWait();
    if (!answer.granted()) return showScreenTip(kGiftNotSent);

    // Recorded before the open views are updated, so a view that asks the manager already finds
    // the gift given. A refused gift has returned above and leaves the record as it was.
    AddGivingUserID(answer.friendId);
    if (auto* screen = existingScreen<CFriends>()) screen->closeGivingBtn(answer.friendId);
    if (auto* actions = popup<CFriendFunction>()) actions->setManualBtnState();
    showScreenTip(kGiftSent);
}

void CFriendsManager::RespReceiveGift(const MSG_RESP_FRIEND_RECEIVE_GIFT& answer) {
    endWait();
    // Continues the count that CPlayer takes from the login record.
    ++m_giftsReceivedToday;
    DelGiftInfo({uint32_t{answer.giftIndex}});
    showRisingText(kGiftReceived, colors::kGreen);
}

void CFriendsManager::RespReceiveAllGift(const MSG_RESP_FRIEND_RECEIVE_ALL_GIFT& answer) {
    endWait();
    const auto received = answer.giftIndexes();
    if (received.empty()) return showRisingText(kNoGiftReceived, colors::kRed);

    // The answer lists the gifts that were really received: three indexes raise the count by 3,
    // and the text shows 3.
    m_giftsReceivedToday += static_cast<int>(received.size());
    DelGiftInfo({received.begin(), received.end()});
    showRisingText(formatText(kGiftsReceived, received.size()), colors::kGreen);
}

// Indexes that match no gift are ignored. The badge and the friends screen are refreshed even if
// nothing was removed.
void CFriendsManager::DelGiftInfo(const std::set<uint32_t>& giftIndexes) {
    std::erase_if(m_gifts,
                  [&](const T_FriendGift& gift) { return giftIndexes.contains(uint32_t{gift.index}); });
    refreshHomeBadge();
    if (auto* screen = existingScreen<CFriends>()) screen->refreshGifts();
}

void CFriendsManager::RespFriendsBaseInfo(const MSG_RESP_PLAYER_BASEINFO& answer) {
    FarmMain* farm = mainMenu() ? mainMenu()->getFarmMain() : nullptr;
    // Without a farm there is nothing to fill. The wait ends, and no card is marked as known.
    if (!farm) return endWait();

    for (const MSG_PLAYER_BASE_DB& card : answer.players()) {
        // The insert reports true only for an id the farm has not had yet. That decides between a
        // new cell and a refresh of the existing one.
        const bool isNew = m_friendsKnownToFarm.insert(int64_t{card.userId}).second;
        isNew ? farm->AddFriendCell(card) : farm->RefreshFarmFriendInfo(card);
    }
    // The cards may come in several answers, so the wait lasts until the farm knows each friend.
    // With three friends, an answer with two cards keeps it open and the third card ends it. An
    // empty friend list ends it at once.
    if (std::ranges::all_of(m_friends, [this](int64_t id) { return m_friendsKnownToFarm.contains(id); }))
        endWait();
}
