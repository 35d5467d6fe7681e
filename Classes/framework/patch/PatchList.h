#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Settings keys: the highest patch number installed, and the client version that it belongs to.
constexpr std::string_view kSmallVersionKey = "SmallVersion";
constexpr std::string_view kLastVersionKey = "LastVersion";
// The stored patch number when no patch is installed, and what it is reset to when the patched files go.
constexpr std::string_view kNoPatchNumber = "0";

/// One line of the patch list.
struct St_UpdateInfo {
    std::string name;  // the client version, a '.', and the patch number
    std::string address;
    std::string thirdField;
    int32_t size = 0;  // bytes

    void Clear() { *this = {}; }
};

/// What the patch server's list holds for one client.
struct PatchList {
    /// The patches that are not installed yet, by number: a later one overwrites an earlier one's files.
    std::map<int, St_UpdateInfo> pending;
    int highestNumber = 0;
    std::string baseAddress;

    /// Reads lines of "name address field size", each ended by a line feed.
    static PatchList parse(std::string_view text, std::string_view clientVersion, int installedNumber);
};
