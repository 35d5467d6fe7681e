/*
 * Wraps a value for storage by framing it with the ends of its key and two tags, then coding the
 * whole in Base64 with its own alphabet. Unwrapping decodes the text, rebuilds the frame from the
 * given key and returns what lies between only if both ends match.
 */
#include "Encrypt/StoredValue.h"

#include <algorithm>
#include <cstdint>

namespace {

// Stored values are readable only with these two texts as they are.
constexpr std::string_view kAlphabet = "pQ3rX8aLcZ1/mN5tBvE7yHkD0wGj9sUfI2oTqC+4eKxA6uMhRbYzFlVdOnJgWiSP";
constexpr std::string_view m_strUUID = "7c1e94b0d3a6";
static_assert(kAlphabet.size() == 64);

constexpr std::string_view kFrontTag = m_strUUID.substr(1, 3);
constexpr std::string_view kBackTag = m_strUUID.substr(8, 3);
constexpr size_t kKeyEndSize = 2;

std::string frontOf(std::string_view key) {
    return std::string(key.substr(0, kKeyEndSize)).append(kFrontTag);
}

std::string backOf(std::string_view key) {
    // The key "volume" gives "me" after the tag; the minimum keeps a key of one character or none
    // within bounds.
    return std::string(kBackTag).append(key.substr(key.size() - std::min(key.size(), kKeyEndSize)));
}

}  // namespace

std::string EncryptBase64Key(std::string_view data) {
    std::string coded;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : data) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // Old bits may run off the top of the word, since only the lowest bitCount are still
        // needed.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) coded += kAlphabet[(bits >> (bitCount - 6)) & 63];
    }
    // A single byte leaves 2 bits, which four zeros fill up to a second character; "==" then
    // completes the group.
    if (bitCount > 0) coded += kAlphabet[(bits << (6 - bitCount)) & 63];
    while (coded.size() % 4 != 0) coded += '=';
    return coded;
}

std::string DecryptBase64Key(std::string_view coded) {
    std::string data;
    uint32_t bits = 0;
    int bitCount = 0;
    // The '=' of the padding is not in the alphabet, so it ends the data.
    for (const char character : coded.substr(0, coded.find_first_not_of(kAlphabet))) {
        bits = bits << 6 | static_cast<uint32_t>(kAlphabet.find(character));
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            data += static_cast<char>(bits >> bitCount);
        }
    }
    return data;
}

std::string EncryptJXBase64Key(std::string_view value, std::string_view key) {
    return EncryptBase64Key(frontOf(key).append(value).append(backOf(key)));
}

std::string DecryptJXBase64Key(std::string_view stored, std::string_view key) {
    const std::string framed = DecryptBase64Key(stored);
    const std::string front = frontOf(key);
    const std::string back = backOf(key);
    const size_t frameSize = front.size() + back.size();
    // The size test also stops the front and back from matching overlapping characters. A wrapped
    // empty value comes back empty here.
    if (framed.size() <= frameSize || !framed.starts_with(front) || !framed.ends_with(back)) return {};
    return framed.substr(front.size(), framed.size() - frameSize);
}
