#pragma once

#include "net/protocol/Message.h"

// The login chain: middle server, login server, game server, each on a connection of its own. Its requests
// and the analytics reports travel plain and carry no sequence number. "Field k" is the k-th field of the
// platform's login result; what most of them mean is between the platform and the servers.

constexpr uint32_t kLoginCodeOk = 200;

struct [[gnu::packed]] MSG_REQUEST_MID_LOGIN_QZ : PlainRequest<MsgId::RequestMidLoginQz> {
    uint8_t kind = 1;
    FixedText<128> accountId;  // field 0 up to its first '@'
    FixedText<128> account;    // field 0
    FixedText<128> field1;
    FixedText<64> channel;  // field 2
    FixedText<64> field3;   // may go unterminated
    FixedText<64> field4;
    FixedText<32> clientVersion;
    FixedText<32> field16;        // may go unterminated
    FixedText<128> advertiserId;  // field 8
};
static_assert(sizeof(MSG_REQUEST_MID_LOGIN_QZ) == 773);

struct [[gnu::packed]] MSG_RESP_MID_LOGIN_QZ : Response<MsgId::RespMidLoginQz> {
    static constexpr std::size_t kMaxServers = 10;

    uint32_t code = 0;
    Unused<4> unused;
    FixedText<128> accountNumber;  // in decimal
    FixedText<128> account;
    FixedText<128> secondAccount;
    uint8_t serverCount = 0;
    WireArray<FixedText<32>, kMaxServers> nameList;
    WireArray<FixedText<64>, kMaxServers> gameInfoUrlList;
    WireArray<FixedText<64>, kMaxServers> thirdUrlList;

    auto serverNames() const { return counted(nameList, serverCount); }
    auto gameInfoUrls() const { return counted(gameInfoUrlList, serverCount); }
    auto thirdUrls() const { return counted(thirdUrlList, serverCount); }
};
static_assert(sizeof(MSG_RESP_MID_LOGIN_QZ) == 1997);

struct [[gnu::packed]] MSG_REQUEST_DEVICE_LOGIN : PlainRequest<MsgId::RequestDeviceLogin> {
    FixedText<64> loginId;
    FixedText<128> accountUid;  // empty for a device login
};
static_assert(sizeof(MSG_REQUEST_DEVICE_LOGIN) == 196);

/// The three refusals differ only in the text that the connection-failure dialog shows.
enum class DeviceLoginError : uint8_t { None = 0, Refusal1 = 1, Refusal2 = 2, Refusal3 = 3, TryAgain = 4 };

using LoginStamp = WireArray<uint8_t, 8>;
using LoginTicket = WireArray<uint8_t, 32>;

struct [[gnu::packed]] MSG_RESP_DEVICE_LOGIN : Response<MsgId::RespDeviceLogin> {
    int64_t userId = 0;
    LoginStamp stamp;
    DeviceLoginError error = DeviceLoginError::None;
    uint8_t loginByte = 0;
    int32_t port = 0;  // only the low 16 bits count
    FixedText<16> address;
    LoginTicket ticket;
};
static_assert(sizeof(MSG_RESP_DEVICE_LOGIN) == 74);

/// The answer to the older account-number login, which the game no longer asks for.
struct [[gnu::packed]] MSG_RESP_LOGIN_QZ : Response<MsgId::RespLoginQz> {
    uint32_t code = 0;
    uint32_t subCode = 0;
    FixedText<128> accountNumber;  // in decimal
};

struct [[gnu::packed]] MSG_REQUEST_ENTER_GAME : PlainRequest<MsgId::RequestEnterGame> {
    // Echoed from the login server's answer.
    int64_t userId = 0;
    LoginStamp stamp;
    uint8_t loginByte = 0;
    LoginTicket ticket;

    FixedText<128> field5;
    FixedText<128> field6;
    FixedText<128> field7;
    FixedText<64> macAddress;
    FixedText<128> field8;
    FixedText<128> advertiserId;
    FixedText<128> accountId;
    FixedText<128> account;
    FixedText<128> accountNumber;  // in decimal
    FixedText<64> channel;         // field 2
    FixedText<64> field3;
    FixedText<32> version;  // client version, ':', patch number
    FixedText<128> accountAgain;
    FixedText<128> accountAddress;
    FixedText<64> field10;
    FixedText<12> networkType;  // field 11
    uint16_t field12 = 0;
    uint16_t field13 = 0;
};
static_assert(sizeof(MSG_REQUEST_ENTER_GAME) == 1637);

using MSG_RESP_ENTER_GAME_ERROR = Response<MsgId::RespEnterGameError>;

/// The keep-alive.
using MSG_REQUEST_ACTIVE = SequencedRequest<MsgId::RequestActive>;

template <MsgId Id>
struct [[gnu::packed]] AnalyticsReport : PlainRequest<Id> {
    int32_t value = 0;  // of the host's install-time or daily-run text
    FixedText<128> field5;
    FixedText<128> field6;
    FixedText<128> field7;
    FixedText<64> macAddress;
    FixedText<128> advertiserId;  // field 8
    FixedText<64> channel;        // field 2
    FixedText<32> clientVersion;
};
using MSG_REQUEST_FIRST_INSTALL = AnalyticsReport<MsgId::RequestFirstInstall>;
using MSG_REQUEST_DAILY_RUN_INFO = AnalyticsReport<MsgId::RequestDailyRunInfo>;
static_assert(sizeof(MSG_REQUEST_FIRST_INSTALL) == 680);
