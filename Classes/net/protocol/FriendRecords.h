#pragma once

#include "net/protocol/Message.h"

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_FRIEND : Response<MsgId::RespPlayerDataFriend> {
    static constexpr std::size_t kMaxFriends = 100;

    uint8_t friendCount = 0;
    uint8_t applicantCount = 0;
    WireArray<int64_t, kMaxFriends> friendList;
    WireArray<uint8_t, kMaxFriends> givenToday;  // by position in the friend list
    WireArray<int64_t, roomFrom<int64_t>(906)> applicantList;

    auto friends() const { return counted(friendList, friendCount); }
    auto applicants() const { return counted(applicantList, applicantCount); }
    std::size_t wireSize() const { return sizeUpTo(applicantList, applicantCount); }
};

/// A gift that a friend has sent.
struct [[gnu::packed]] T_FriendGift {
    uint32_t index = 0;
    uint32_t sendTime = 0;  // server time
    Unused<4> sendTimeHigh{};
    int64_t senderId = 0;
    int32_t amount = 0;
};
static_assert(sizeof(T_FriendGift) == 24);

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_FRIEND_GIFT : Response<MsgId::RespPlayerDataFriendGift> {
    uint8_t count = 0;
    WireArray<T_FriendGift, roomFrom<T_FriendGift>(5)> entries;

    auto gifts() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};
