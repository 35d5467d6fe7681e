/*
 * Computes an MD5 digest over data that may arrive in pieces. Bytes gather in a 64-byte buffer,
 * and each time it fills, Transform folds it into the four state words. Final sends the padding
 * and the length through the same Update, then spells the state as text; what it feeds in stays in
 * the state, so one object serves one message.
 */
#include "Encrypt/CmDefine.h"

#include <bit>
#include <cmath>
#include <string_view>

namespace {

constexpr size_t kSteps = 64;
constexpr size_t kLengthFieldSize = 8;
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The constant of each step, which RFC 1321 defines by the sine.
const std::array<uint32_t, kSteps>& stepConstants() {
    static const auto constants = [] {
        std::array<uint32_t, kSteps> values;
        for (size_t i = 0; i < kSteps; ++i) {
            // The sine takes the step's number from 1, in radians, and the cast drops the fraction
            // after scaling by 2^32.
            values[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
        }
        return values;
    }();
    return constants;
}

struct Mix {
    uint32_t value;
    size_t word;
};

Mix mixOfStep(size_t step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / 16) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(b & d) | (c & ~d), (5 * step + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
        default: return {c ^ (b | ~d), 7 * step % 16};
    }
}

}  // namespace

void Cm::Update(std::span<const uint8_t> data) {
    for (const uint8_t byte : data) {
        // The running total is also the write position: with 64 bytes taken, the next lands at
        // index 0 again.
        m_buffer[m_byteCount++ % kBlockSize] = byte;
        if (m_byteCount % kBlockSize == 0) Transform(m_buffer);
    }
}

void Cm::Transform(std::span<const uint8_t, kBlockSize> block) {
    std::array<uint32_t, 16> words{};
    // Words are little-endian whatever the machine: bytes 01 02 03 04 become 0x04030201.
    for (size_t i = 0; i < block.size(); ++i) words[i / 4] |= uint32_t{block[i]} << (i % 4 * 8);

    auto state = m_state;
    for (size_t step = 0; step < kSteps; ++step) {
        const auto [a, b, c, d] = state;
        const Mix mix = mixOfStep(step, b, c, d);
        const uint32_t sum = a + mix.value + stepConstants()[step] + words[mix.word];
        state = {d, b + std::rotl(sum, kRotations[step / 16][step % 4]), b, c};
    }
    for (size_t i = 0; i < state.size(); ++i) m_state[i] += state[i];
}

std::string Cm::Final() {
    const auto append = [this](uint8_t byte) { Update({&byte, 1}); };
    // Taken before the padding, because append goes through Update and raises m_byteCount.
    const uint64_t bitCount = m_byteCount * 8;
    // A 3-byte message gets 0x80, 52 zeros and 8 length bytes, 64 in all; one of 56 bytes no
    // longer has room for the length and runs on into a second block.
    append(0x80);
    while (m_byteCount % kBlockSize != kBlockSize - kLengthFieldSize) append(0);
    for (size_t i = 0; i < kLengthFieldSize; ++i) append(static_cast<uint8_t>(bitCount >> (8 * i)));

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint32_t word : m_state) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Low byte of the word first, but the high digit of each byte first.
            text += kDigits[(word >> (shift + 4)) & 0xf];
            text += kDigits[(word >> shift) & 0xf];
        }
    }
    return text;
}
