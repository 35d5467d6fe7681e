/*
 * Takes the text of table cells apart without ever failing: where no digits follow the optional
 * spaces and sign, the number is 0, and splitting gives at least one piece.
 */
#include "data/tables/rows/Cells.h"

#include <algorithm>

int64_t leadingNumber(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    uint64_t number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        // Unsigned, so that too many digits wrap around instead of being undefined behaviour.
        number = number * 10 + static_cast<uint64_t>(digit - '0');
    }
    return static_cast<int64_t>(negative ? 0 - number : number);
}

// The pieces point into the text and are valid only as long as it is. "a,,b" gives three, the
// middle one empty.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}
