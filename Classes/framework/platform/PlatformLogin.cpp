/*
 * Splits a login result at each '$' and copies the pieces into the account's fields by position:
 * texts through a table of member pointers, two numbers separately. The platform name taken this
 * way is what `platformKind` later translates.
 */
#include "framework/platform/PlatformLogin.h"

#include <array>

#include "data/tables/rows/Cells.h"
#include "net/protocol/WireTypes.h"

namespace {

struct TextField {
    std::size_t position;
    std::string PlatformLogin::*member;
    std::size_t maxBytes;
};

// Positions must ascend, because `read` stops at the first one the result lacks. 12 and 13 are
// numbers and handled there; 15 is not kept.
constexpr std::array kTextFields{
    TextField{0, &PlatformLogin::account, 127},       TextField{1, &PlatformLogin::field1, 127},
    TextField{2, &PlatformLogin::channel, 63},        TextField{3, &PlatformLogin::field3, 127},
    TextField{4, &PlatformLogin::field4, 63},         TextField{5, &PlatformLogin::field5, 127},
    TextField{6, &PlatformLogin::field6, 127},        TextField{7, &PlatformLogin::field7, 127},
    TextField{8, &PlatformLogin::advertiserId, 127},  TextField{9, &PlatformLogin::accountAddress, 127},
    TextField{10, &PlatformLogin::field10, 63},       TextField{11, &PlatformLogin::networkType, 11},
    TextField{14, &PlatformLogin::platformName, 127}, TextField{16, &PlatformLogin::field16, 32},
};

}  // namespace

void PlatformLogin::read(std::string_view result) {
    const std::vector<std::string_view> fields = splitAt(result, '$');
    for (const auto& [position, member, maxBytes] : kTextFields) {
        // With 10 fields, positions 0 to 9 are stored and the row for 10 ends the loop.
        if (position >= fields.size()) break;
        // A field sent as "null" empties the member, whereas a missing field leaves it alone.
        this->*member = fields[position] == "null" ? "" : cutAtCharacter(fields[position], maxBytes);
    }
    // 13 fields fill `field12` but not `field13`.
    if (fields.size() > 12) field12 = static_cast<int16_t>(leadingNumber(fields[12]));
    if (fields.size() > 13) field13 = static_cast<int16_t>(leadingNumber(fields[13]));
}

// The match is exact; an empty name gives `Unknown`.
PlatformKind PlatformLogin::platformKind() const {
    if (platformName == "ad") return PlatformKind::Ad;
    if (platformName == "ios") return PlatformKind::Ios;
    if (platformName == "pb") return PlatformKind::Pb;
    return PlatformKind::Unknown;
}
