#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

/// The MD5 digest (RFC 1321) of data fed in any number of pieces.
class Cm {
public:
    static constexpr size_t kBlockSize = 64;

    void Update(std::span<const uint8_t> data);
    void Transform(std::span<const uint8_t, kBlockSize> block);
    /// Pads the message and gives 32 lower-case hexadecimal digits. The object is not reset.
    std::string Final();

private:
    std::array<uint8_t, kBlockSize> m_buffer{};
    uint64_t m_byteCount = 0;
    std::array<uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};
