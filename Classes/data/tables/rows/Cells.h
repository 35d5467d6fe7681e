#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The two steps that every table cell, and many other delimited texts, are read with.

/// The decimal number that a text starts with, after white space and a sign; 0 when there is none.
/// A number beyond 64 bits wraps.
int64_t leadingNumber(std::string_view text);

/// The pieces between separators, empty ones included. An empty text is one empty piece.
std::vector<std::string_view> splitAt(std::string_view text, char separator);
