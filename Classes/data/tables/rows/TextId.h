#pragma once

#include <cstdint>

/// The number of an entry in the text table: `constexpr TextId kNotEnoughGold{40197};`.
enum class TextId : uint16_t { None = 0 };
using MapresumeID = TextId;

/// The text `offset` places into a run of texts.
constexpr TextId operator+(TextId first, int offset) {
    return static_cast<TextId>(static_cast<int>(first) + offset);
}
