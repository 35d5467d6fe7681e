#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Singleton.h"

struct MSG_PLAYER_BASE_DB;
struct MSG_RESP_PLAYER_BASEINFO;
struct MSG_RESP_PLAYER_DATA_FRIEND;
struct MSG_RESP_PLAYER_DATA_FRIEND_GIFT;

/// Keeps the player's friends, their applications and gifts, and sends the friend requests.
class CFriendsManager : public Singleton<CFriendsManager> {
public:
    bool IsInFriendsUserID(int64_t userId) const;
    size_t getFriendCount() const;
    size_t getApplicationCount() const;
    size_t getGiftCount() const;
    void setGiftsReceivedToday(uint8_t count);
    void IsNewFriends(const MSG_PLAYER_BASE_DB& record);
    void RequestDelFriends();
    void RequestFarmFriendsInfo();
    void RequestAllReceiveGift();
    void InitFriendsUserID(const MSG_RESP_PLAYER_DATA_FRIEND& answer);
    void RespGift(const MSG_RESP_PLAYER_DATA_FRIEND_GIFT& answer);
    void RespFriendsBaseInfo(const MSG_RESP_PLAYER_BASEINFO& answer);
};
