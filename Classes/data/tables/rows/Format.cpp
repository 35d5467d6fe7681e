/*
 * Builds a text from a printf-like format and a list of typed arguments. formatArgs copies plain
 * text up to each '%', takePlaceholder parses what follows, and filled turns the next argument
 * into padded text. The argument's own type decides how it is read, and the conversion letter only
 * styles it, so a mismatch still gives a readable text.
 */
#include "data/tables/rows/Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "data/tables/rows/Cells.h"

namespace {

/// Keeps a patched text from asking for megabytes of padding.
constexpr size_t kMaxWidth = 64;
constexpr size_t kDefaultDecimals = 6;

struct Placeholder {
    std::string_view flags;
    size_t width = 0;
    std::optional<size_t> precision;
    char conversion = 0;

    bool has(char flag) const { return flags.find(flag) != flags.npos; }
};

std::string_view takeAll(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// No digits give 0, so "%.f" asks for no decimals. A number that wraps to a negative one becomes
// huge as size_t and is capped too.
size_t takeWidth(std::string_view& text) {
    return std::min(static_cast<size_t>(leadingNumber(takeAll(text, "0123456789"))), kMaxWidth);
}

/// Reads what follows a '%'. The space flag is left out on purpose: "20% damage" is prose.
std::optional<Placeholder> takePlaceholder(std::string_view& text) {
    // Parsing works on a copy, so a failed attempt leaves the text untouched and its characters
    // are printed as they stand.
    std::string_view rest = text;
    Placeholder placeholder;
    placeholder.flags = takeAll(rest, "-+0");
    placeholder.width = takeWidth(rest);
    if (skip(rest, ".")) placeholder.precision = takeWidth(rest);
    // Length prefixes are dropped, since the argument carries its type.
    if (!skip(rest, "I64")) takeAll(rest, "hlz");
    // At the end of the text the result is npos, which also differs from 0.
    if (rest.find_first_of("diuxXfs") != 0) return std::nullopt;

    placeholder.conversion = rest.front();
    text = rest.substr(1);
    return placeholder;
}

template <class Number, class... Style>
std::string digitsOf(Number number, Style... style) {
    // That is 309 digits, a point, 64 decimals and a sign: 375 characters.
    std::array<char, 400> digits;  // the largest double with kMaxWidth decimals
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, style...).ptr};
}

std::string realText(double number, const Placeholder& placeholder) {
    // A real number under "%d" keeps its fraction: 0.5 gives "0.5".
    if (placeholder.conversion != 'f') return digitsOf(number, std::chars_format::general, 6);
    const size_t decimals = placeholder.precision.value_or(kDefaultDecimals);
    return digitsOf(number, std::chars_format::fixed, static_cast<int>(decimals));
}

std::string wholeText(const FormatArg& arg, const Placeholder& placeholder) {
    const bool negative = arg.type == FormatArg::Type::Signed && static_cast<int64_t>(arg.whole) < 0;
    // Unsigned subtraction is defined even for the lowest int64_t, whose negation would overflow.
    const uint64_t magnitude = negative ? 0 - arg.whole : arg.whole;
    const std::string sign = negative ? "-" : "";
    if (placeholder.conversion == 'f') return sign + realText(static_cast<double>(magnitude), placeholder);

    const bool hexadecimal = placeholder.conversion == 'x' || placeholder.conversion == 'X';
    std::string digits = digitsOf(magnitude, hexadecimal ? 16 : 10);
    if (placeholder.conversion == 'X') {
        for (char& digit : digits) digit = static_cast<char>(std::toupper(digit));
    }
    // Precision is a least number of digits: 7 under "%.3d" gives "007".
    const size_t leastDigits = std::max(placeholder.precision.value_or(0), digits.size());
    return sign + std::string(leastDigits - digits.size(), '0') + digits;
}

std::string unpaddedText(const FormatArg& arg, const Placeholder& placeholder) {
    if (arg.type == FormatArg::Type::Text) {
        const bool isCut = placeholder.conversion == 's' && placeholder.precision;
        return std::string(isCut ? arg.text.substr(0, *placeholder.precision) : arg.text);
    }
    const std::string number =
        arg.type == FormatArg::Type::Real ? realText(arg.real, placeholder) : wholeText(arg, placeholder);
    return placeholder.has('+') && !number.starts_with('-') ? '+' + number : number;
}

std::string filled(const FormatArg& arg, const Placeholder& placeholder) {
    std::string text = unpaddedText(arg, placeholder);
    if (text.size() >= placeholder.width) return text;

    const size_t missing = placeholder.width - text.size();
    if (placeholder.has('-')) return text.append(missing, ' ');
    if (!placeholder.has('0') || arg.type == FormatArg::Type::Text) return text.insert(0, missing, ' ');
    // Zeros go between sign and digits: -5 under "%04d" gives "-005".
    return text.insert(text.find_first_not_of("+-"), missing, '0');
}

}  // namespace

std::string formatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    auto nextArg = args.begin();
    for (size_t percent; (percent = format.find('%')) != format.npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (const auto placeholder = takePlaceholder(format)) {
            // A placeholder without an argument left prints nothing, and surplus arguments are
            // ignored.
            if (nextArg != args.end()) result += filled(*nextArg++, *placeholder);
        } else {
            // "%%" gives one '%', and so does a '%' that starts no placeholder.
            result += '%';
            skip(format, "%");
        }
    }
    return result += format;
}
