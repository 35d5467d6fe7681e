#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/Cells.h"  // leadingNumber(), splitAt()

// Cutting delimited texts.

/// Takes the part before the first separator off the text. Without a separator the result is empty and
/// the text stays as it is.
std::string GetCompartStr(std::string& text, std::string_view separator);

/// Replaces `parts` by the pieces between separators, empty ones included; an empty text has none.
/// Returns their number.
int GetSubStr(std::string_view text, char separator, std::vector<std::string>& parts);
int GetSubStr(std::string_view text, char separator, std::set<std::string>& parts);

/// "X.Y.Z" as one comparable number. Y and Z count as left-aligned three-digit fractions, so 1.0.10 is
/// below 1.0.9; the servers number their versions to suit.
int Version_StrToInt(std::string_view text);

/// The number that a text of decimal digits alone spells, when `Number` holds it: no sign, no blank and
/// nothing else before or after the digits. For a number that a file or a server gives as a name.
template <class Number>
std::optional<Number> plainNumber(std::string_view digits) {
    Number number{};
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{}) return std::nullopt;
    return number;
}
