#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/tables/rows/TextId.h"

/// One argument of formatString(), which knows its own type.
struct FormatArg {
    enum class Type { Signed, Unsigned, Real, Text };

    FormatArg(std::signed_integral auto value) : type(Type::Signed), whole(static_cast<uint64_t>(value)) {}
    FormatArg(std::unsigned_integral auto value) : type(Type::Unsigned), whole(value) {}
    FormatArg(std::floating_point auto value) : type(Type::Real), real(value) {}
    FormatArg(std::string_view value) : type(Type::Text), text(value) {}
    FormatArg(const std::string& value) : type(Type::Text), text(value) {}
    FormatArg(const char* value) : type(Type::Text), text(value ? value : "") {}
    template <class Code>
    requires std::is_enum_v<Code> FormatArg(Code code)
        : FormatArg(static_cast<std::underlying_type_t<Code>>(code)) {}
    FormatArg(TextId) = delete;  // pass textOf(id)

    Type type;
    uint64_t whole = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

/// printf-style formatting that is safe with any format, since table texts are data and can be patched.
/// It knows flags, width, precision and d i u x X f s; length marks ("ll", "I64") are passed over, and a
/// whole number always prints in full. An argument of another type than its placeholder prints as what
/// it is, a placeholder without an argument prints nothing, and any other '%' stands for itself. The
/// arguments are copies, so that a field of a wire record, which may lie misaligned, can be passed as it is.
template <class... Args>
std::string formatString(std::string_view format, Args... args) {
    return formatArgs(format, std::array<FormatArg, sizeof...(args)>{FormatArg(args)...});
}
