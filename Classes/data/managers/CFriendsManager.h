#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "net/protocol/FriendRecords.h"

struct MSG_PLAYER_BASE_DB;
struct MSG_RESP_PLAYER_BASEINFO;
enum class CardPurpose : uint8_t;

/// Keeps the player's friends, their applications and gifts, and sends the friend requests.
class CFriendsManager : public Singleton<CFriendsManager, Lifetime::Login> {
public:
    // Friends and applicants. An index out of range gives 0.
    size_t getFriendCount() const { return m_friends.size(); }
    int64_t getUserIDByIdx(size_t index) const;
    bool IsInFriendsUserID(int64_t userId) const;
    size_t getApplicationCount() const { return m_applicants.size(); }
    int64_t getWaitUserIDByIdx(size_t index) const;
    bool IsInFriendsWaitUserID(int64_t userId) const;
    /// How many friends the player's level allows.
    static size_t friendCap();
    /// Otherwise the message box says that the list is full.
    bool requireRoomForFriend() const;

    // Gifts
    bool IsGivingUserID(int64_t userId) const { return m_givenToday.contains(userId); }
    void AddGivingUserID(int64_t userId) { m_givenToday.insert(userId); }
    size_t getGiftCount() const { return m_gifts.size(); }
    /// By its place in the list, or null.
    const T_FriendGift* getGiftInfoByIdx(size_t place) const;
    /// By the index that the server gave it, or null.
    const T_FriendGift* getGiftInfoByIndex(uint32_t giftIndex) const;
    void setGiftsReceivedToday(uint8_t count) { m_giftsReceivedToday = count; }
    int giftsLeftToday() const { return std::max(0, kDailyGiftLimit - m_giftsReceivedToday); }

    // Requests
    void RequestFriendsApply(const std::string& name, int64_t userId);
    void RequestFriendsAgree(int64_t userId);
    void RequestFriendsReject(int64_t userId);
    /// Names the friend whom RequestDelFriends deletes once the player has confirmed it.
    void selectFriend(int64_t userId) { m_selectedFriend = userId; }
    void RequestDelFriends();
    /// False when that friend has had today's gift.
    bool RequestGiving(int64_t userId);
    void RequestReceiveGift(uint32_t giftIndex);
    void RequestAllReceiveGift();
    static void RequestFriendsBaseInfo(int64_t userId, CardPurpose purpose);
    void RequestFarmFriendsInfo();

    // Answers
    void InitFriendsUserID(const MSG_RESP_PLAYER_DATA_FRIEND& answer);
    void RespGift(const MSG_RESP_PLAYER_DATA_FRIEND_GIFT& answer);
    void RespFriendsWaitUserID(ListChange change, int64_t userId);
    void RespFriendsUserID(ListChange change, int64_t userId);
    static void RespFriendsApply(const MSG_RESP_FRIEND_ADD& answer);
    void RespGiving(const MSG_RESP_FRIEND_GIFT& answer);
    void RespReceiveGift(const MSG_RESP_FRIEND_RECEIVE_GIFT& answer);
    void RespReceiveAllGift(const MSG_RESP_FRIEND_RECEIVE_ALL_GIFT& answer);
    void RespFriendsBaseInfo(const MSG_RESP_PLAYER_BASEINFO& answer);
    /// Announces a new friend whose name was not known until this card arrived.
    void IsNewFriends(const MSG_PLAYER_BASE_DB& card);

private:
    bool mayReceiveGifts() const;
    void addFriend(int64_t userId);
    void removeFriend(int64_t userId);
    void DelGiftInfo(const std::set<uint32_t>& giftIndexes);

    std::vector<int64_t> m_friends;
    std::vector<int64_t> m_applicants;
    std::set<int64_t> m_unannouncedFriends;
    std::set<int64_t> m_friendsKnownToFarm;
    int64_t m_selectedFriend = 0;

    std::set<int64_t> m_givenToday;
    std::vector<T_FriendGift> m_gifts;
    int m_giftsReceivedToday = 0;
};

inline CFriendsManager& friendsManager() {
    return *CFriendsManager::Instance();
}
