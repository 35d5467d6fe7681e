#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The code points of a text. Bytes that form no character are dropped.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// How many bytes the last character takes; 0 for an empty text.
size_t lastCharacterSize(std::string_view text);

}  // namespace engine::utf8
