#pragma once

#include <string>
#include <string_view>

// The wrap that keeps a stored setting from being read or moved to another key at a glance.

/// Base64 with an alphabet in the game's own order.
std::string EncryptBase64Key(std::string_view data);
/// Decodes up to the first character outside the alphabet.
std::string DecryptBase64Key(std::string_view coded);

/// Frames the value with both ends of its key (two characters or more) and two tags, and codes it.
std::string EncryptJXBase64Key(std::string_view value, std::string_view key);
/// The value again; empty unless the text was wrapped under a key with the same ends.
std::string DecryptJXBase64Key(std::string_view stored, std::string_view key);
