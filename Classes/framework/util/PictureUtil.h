#pragma once

#include <string>
#include <string_view>

namespace engine {
class Texture;
}

/// The texture of a picture file that is enciphered after its first 100 bytes. It is deciphered once and
/// then kept in the texture cache. Null when the file is missing or no picture.
engine::Texture* DecryptImg(std::string_view name);

/// Saves a picture of the running scene in the writable folder. Gives its full path, or an empty text.
std::string SaveScreen(std::string_view fileName);
