/*
 * Shortens UTF-8 text by stepping back over continuation bytes from the limit; a 3-byte character
 * under a limit of 2 gives an empty text.
 */
#include "net/protocol/WireTypes.h"

std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t end = maxBytes;
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}
