/*
 * Splits text at separators and turns version texts into numbers that can be compared.
 */
#include "framework/util/TextUtil.h"

#include <algorithm>
#include <climits>

namespace {

// Empty text gives an empty list, so both GetSubStr forms return 0 for it.
std::vector<std::string_view> partsOf(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string_view>{} : splitAt(text, separator);
}

// Kept as the servers compare them: a field reads as a fraction of three digits, so "1.0.10" counts below
// "1.0.9".
int64_t leftAligned(int64_t field) {
    return field * (field < 10 ? 100 : field < 100 ? 10 : 1);
}

}  // namespace

// Cuts the first part off the text: "a,b" gives "a" and leaves "b". Without a separator it returns
// nothing and leaves the text alone, so the last part stays with the caller.
std::string GetCompartStr(std::string& text, std::string_view separator) {
    const size_t position = text.find(separator);
    if (position == std::string::npos) return {};
    std::string part = text.substr(0, position);
    text.erase(0, position + 1);
    return part;
}

int GetSubStr(std::string_view text, char separator, std::vector<std::string>& parts) {
    const auto pieces = partsOf(text, separator);
    parts = std::vector<std::string>(pieces.begin(), pieces.end());
    return static_cast<int>(parts.size());
}

// Sorted and without duplicates: "b,a,b" returns 2.
int GetSubStr(std::string_view text, char separator, std::set<std::string>& parts) {
    const auto pieces = partsOf(text, separator);
    parts = std::set<std::string>(pieces.begin(), pieces.end());
    return static_cast<int>(parts.size());
}

int Version_StrToInt(std::string_view text) {
    auto fields = splitAt(text, '.');
    // Missing fields become empty and those after the third are dropped.
    fields.resize(3);
    const auto field = [&](size_t index) -> int64_t {
        return static_cast<int32_t>(leadingNumber(fields[index]));
    };
    // "1.2.3" gives 1,000,000 + 200,000 + 300 = 1,200,300.
    const int64_t version = field(0) * 1'000'000 + leftAligned(field(1)) * 1'000 + leftAligned(field(2));
    return static_cast<int>(std::clamp<int64_t>(version, INT_MIN, INT_MAX));
}
