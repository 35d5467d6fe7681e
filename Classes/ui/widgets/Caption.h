#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "data/tables/Text.h"

/// A text to show. Wherever one is asked for, pass a string, a text id or a whole number.
class Caption {
public:
    Caption() = default;
    Caption(std::string text) : m_text(std::move(text)) {}
    Caption(std::string_view text) : m_text(text) {}
    Caption(const char* text) : m_text(text) {}
    Caption(TextId id) : m_text(textOf(id)), m_id(id), m_given(true) {}
    Caption(std::integral auto number) : m_text(std::to_string(number)) {}

    const std::string& str() const { return m_text; }
    /// True also for an id whose text is missing.
    bool isGiven() const { return m_given || !m_text.empty(); }
    /// The text table's entry it came from; `TextId::None` for a string or a number.
    TextId id() const { return m_id; }

private:
    std::string m_text;
    TextId m_id = TextId::None;
    bool m_given = false;
};
