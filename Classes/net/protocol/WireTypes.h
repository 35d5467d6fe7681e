#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// The field types of wire records. A record is a `struct [[gnu::packed]]` of plain numbers, enums, other
// records, WireArray and FixedText; std::array of wide numbers is never safe in a record.
//
// A wide field may lie at any address, so it is copied to a value before it meets a reference: a map's key
// (`tasks[uint16_t{task.id}]`), push_back, std::max, std::ranges::find, std::optional's assignment, a
// `const T&` parameter, EXPECT_EQ. Compilers differ here. Taking a field's address is an error for both
// (-Waddress-of-packed-member). GCC refuses a non-const reference and quietly copies for a const one;
// clang binds either to the misaligned address, which is undefined, reported by the UBSan of the
// clang-sanitize build, and a fault on some phones. Helpers that take a pack of values, such as the text
// formatting and the battle log, take them by value for that reason.

static_assert(std::endian::native == std::endian::little, "records are laid out as they travel");

/// A number that may lie at any address: the element of a WireArray of wide numbers.
template <class T>
struct [[gnu::packed]] Unaligned {
    constexpr Unaligned() = default;
    constexpr Unaligned(T number) : value(number) {}
    constexpr operator T() const { return value; }

    T value{};
};

/// A fixed array inside a record, zero-filled at first.
template <class T, std::size_t N>
class [[gnu::packed]] WireArray {
public:
    using value_type = std::conditional_t<alignof(T) == 1, T, Unaligned<T>>;
    using const_iterator = const value_type*;

    constexpr WireArray() = default;
    constexpr WireArray(const std::array<T, N>& values) { std::copy_n(values.begin(), N, begin()); }
    constexpr WireArray(std::initializer_list<T> values) {
        std::copy_n(values.begin(), std::min(values.size(), N), begin());
    }

    static constexpr std::size_t size() { return N; }
    constexpr value_type& operator[](std::size_t index) { return m_items[index]; }
    constexpr const value_type& operator[](std::size_t index) const { return m_items[index]; }
    constexpr value_type* begin() { return m_items; }
    constexpr value_type* end() { return m_items + N; }
    constexpr const value_type* begin() const { return m_items; }
    constexpr const value_type* end() const { return m_items + N; }

    constexpr std::array<T, N> toArray() const {
        std::array<T, N> values{};
        std::copy_n(begin(), N, values.begin());
        return values;
    }

    /// Adds an entry to a list whose length is the record's field `count`; false when there is no room.
    constexpr bool append(uint8_t& count, const T& entry) {
        if (count >= std::min<std::size_t>(N, UINT8_MAX)) return false;
        m_items[count++] = entry;
        return true;
    }

private:
    value_type m_items[N]{};
};

/// Bytes of a record that the client neither reads nor fills.
template <std::size_t N>
using Unused = WireArray<uint8_t, N>;

/// The longest start of a UTF-8 text that has at most `maxBytes` bytes and ends at a character boundary.
std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes);

/// A text field of N bytes, padded with zeros. Reading ends at the field's end even without a terminator.
template <std::size_t N>
class [[gnu::packed]] FixedText {
public:
    FixedText() = default;

    /// Stores as much of the text as leaves room for the terminator.
    template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view> FixedText(const Text& text) {
        cutAtCharacter(text, N - 1).copy(m_bytes, N);
    }

    /// For the few fields whose text may take all N bytes and go without a terminator.
    static FixedText unterminated(std::string_view text) {
        FixedText field;
        cutAtCharacter(text, N).copy(field.m_bytes, N);
        return field;
    }

    std::string_view view() const { return {m_bytes, std::find(m_bytes, m_bytes + N, '\0')}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return m_bytes[0] == '\0'; }

private:
    char m_bytes[N]{};
};
