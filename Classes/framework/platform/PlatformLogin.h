#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class PlatformKind : uint8_t { Unknown = 0, Ad = 1, Ios = 2, Pb = 3 };

/// The player's platform account: the fields of the SDK's login result, by their position in it, and what
/// the middle server adds. Most are only passed on to the servers. None of them may be logged.
struct PlatformLogin {
    std::string account;  // 0; the middle server's answer replaces it
    std::string field1;
    std::string channel;  // 2: the distribution channel
    std::string field3;
    std::string field4;
    std::string field5;
    std::string field6;
    std::string field7;
    std::string advertiserId;    // 8
    std::string accountAddress;  // 9; the middle server's answer completes it
    std::string field10;
    std::string networkType;  // 11: "wifi" or something else
    int16_t field12 = 0;
    int16_t field13 = 0;
    std::string platformName;  // 14
    std::string field16;

    // From the middle server.
    uint32_t accountNumber = 0;
    std::string accountUid;
    std::string secondAccountText;

    /// Takes a login result, whose fields are separated by '$'. Fields it lacks stay as they are.
    void read(std::string_view result);

    PlatformKind platformKind() const;
    /// The account number as the servers want it: in decimal, read as signed.
    std::string accountNumberText() const { return std::to_string(static_cast<int32_t>(accountNumber)); }
};
