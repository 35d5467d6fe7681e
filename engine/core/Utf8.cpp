/*
 * Converts between UTF-8 bytes and code points. The number of leading one bits in a byte tells its
 * role: none for ASCII, one for a continuation, two to four for the lead of a sequence that long.
 * Decoding, and finding the last character, both rest on that count.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::utf8 {
namespace {

constexpr int kBitsPerContinuation = 6;

int leadingOnes(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte));
}
bool isContinuation(char byte) {
    return leadingOnes(byte) == 1;
}
// Masks off the length marker: 0xC3 has two leading ones, so 0x1F remains as mask and the payload
// is 3.
char32_t payloadOf(char byte) {
    return static_cast<uint8_t>(byte) & (0x7Fu >> leadingOnes(byte));
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t next = 0; next < text.size();) {
        const char lead = text[next++];
        if (isContinuation(lead) || leadingOnes(lead) > 4) continue;

        char32_t character = payloadOf(lead);
        int missing = leadingOnes(lead) - 1;
        // Stops in front of a byte that does not continue the sequence, so that byte is then read
        // as a lead of its own.
        for (; missing > 0 && next < text.size() && isContinuation(text[next]); --missing) {
            character = character << kBitsPerContinuation | payloadOf(text[next++]);
        }
        // ASCII starts at -1, hence `<=`. For 0xC3 0xA9 the result is 3 << 6 | 0x29, which is
        // 0xE9.
        if (missing <= 0) characters += character;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Each comparison passed adds a continuation byte: 0x20AC passes two and takes three bytes
        // in all.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[following] | character >> (following * kBitsPerContinuation));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (character >> (following * kBitsPerContinuation) & 0x3F));
        }
    }
    return text;
}

size_t lastCharacterSize(std::string_view text) {
    size_t size = 0;
    // Steps back over continuation bytes and also counts the byte that ends the run, normally the
    // lead.
    while (size < text.size() && isContinuation(text[text.size() - ++size])) {
    }
    return size;
}

}  // namespace engine::utf8
