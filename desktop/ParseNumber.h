#pragma once

#include <charconv>
#include <string_view>

namespace desktop {

// True when the whole text is one number of the type.
template <class Number>
bool parseNumber(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

}  // namespace desktop
