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

/// Asks a player, by name, to be a friend.
struct [[gnu::packed]] MSG_REQUEST_FRIEND_ADD : SequencedRequest<MsgId::RequestFriendAdd> {
    Unused<8> unused{};
    FixedText<32> name{};
};
static_assert(sizeof(MSG_REQUEST_FRIEND_ADD) == 48);

enum class FriendAddResult : uint8_t { Sent = 0, Failed = 1, AlreadyFriends = 2, AlreadyAsked = 3 };

struct [[gnu::packed]] MSG_RESP_FRIEND_ADD : Response<MsgId::RespFriendAdd> {
    FriendAddResult result{};
};

enum class ListChange : uint8_t { Remove = 0, Add = 1 };

template <MsgId Id>
struct [[gnu::packed]] PlayerListPush : Response<Id> {
    ListChange change{};
    int64_t userId = 0;
};
using MSG_RESP_FRIEND_UPDATE_WAIT = PlayerListPush<MsgId::RespFriendUpdateWait>;
using MSG_RESP_FRIEND_UPDATE = PlayerListPush<MsgId::RespFriendUpdate>;

template <MsgId Id>
struct [[gnu::packed]] ApplicationVerdict : SequencedRequest<Id> {
    int64_t applicantId = 0;
};
using MSG_REQUEST_FRIEND_AGREE = ApplicationVerdict<MsgId::RequestFriendAgree>;
using MSG_REQUEST_FRIEND_REJECT = ApplicationVerdict<MsgId::RequestFriendReject>;
static_assert(sizeof(MSG_REQUEST_FRIEND_AGREE) == 16);

struct [[gnu::packed]] MSG_REQUEST_FRIEND_DEL : SequencedRequest<MsgId::RequestFriendDel> {
    int64_t friendId = 0;
    Unused<1> unused{};
};
static_assert(sizeof(MSG_REQUEST_FRIEND_DEL) == 17);

struct [[gnu::packed]] MSG_REQUEST_FRIEND_GIFT : SequencedRequest<MsgId::RequestFriendGift> {
    uint8_t cardByte = 0;  // the byte after the level on the friend's card; only the server knows its meaning
    int64_t friendId = 0;
};
static_assert(sizeof(MSG_REQUEST_FRIEND_GIFT) == 17);

struct [[gnu::packed]] MSG_RESP_FRIEND_GIFT : ResultResponse<MsgId::RespFriendGift> {
    int64_t friendId = 0;
};

struct [[gnu::packed]] MSG_REQUEST_FRIEND_RECEIVE_GIFT : SequencedRequest<MsgId::RequestFriendReceiveGift> {
    uint32_t giftIndex = 0;
    Unused<1> unused{};
};
static_assert(sizeof(MSG_REQUEST_FRIEND_RECEIVE_GIFT) == 13);

/// Always counts as a collected gift: the client does not read the result.
struct [[gnu::packed]] MSG_RESP_FRIEND_RECEIVE_GIFT : ResultResponse<MsgId::RespFriendReceiveGift> {
    uint32_t giftIndex = 0;
};

using MSG_REQUEST_FRIEND_RECEIVE_ALL_GIFT = SequencedRequest<MsgId::RequestFriendReceiveAllGift>;

struct [[gnu::packed]] MSG_RESP_FRIEND_RECEIVE_ALL_GIFT : Response<MsgId::RespFriendReceiveAllGift> {
    uint8_t count = 0;  // 0 refused
    WireArray<uint32_t, roomFrom<uint32_t>(5)> entries;

    auto giftIndexes() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

constexpr int kDailyGiftLimit = 30;
