// The cipher at the speed that loading a table within a frame needs: Sol's steps, run once into tables.

#include <algorithm>
#include <bit>

#include "Encrypt/Sol.h"

namespace {

constexpr size_t kBoxCount = 8;
constexpr size_t kGroupBits = 6;
constexpr uint32_t kGroupMask = (1 << kGroupBits) - 1;

/// A permutation of 64 bits, as the sum of what it does to each byte.
class BytePermutation {
public:
    // A permutation moves each bit independently of the others, so permuting the eight bytes one
    // at a time and joining the results equals permuting the whole block. Tabulating each byte's
    // 256 values turns 64 bit moves into eight look-ups.
    explicit BytePermutation(Sol::Bits<64> (*permute)(const Sol::Bits<64>&)) {
        for (size_t position = 0; position < Sol::kBlockSize; ++position) {
            for (size_t value = 0; value < 256; ++value) {
                Sol::Block block{};
                block[position] = static_cast<uint8_t>(value);
                m_parts[position][value] = Sol::bitsToNumber(permute(Sol::Bytes2Bits(block)));
            }
        }
    }

    uint64_t operator()(uint64_t block) const {
        uint64_t result = 0;
#pragma GCC unroll 8
        for (size_t position = 0; position < Sol::kBlockSize; ++position) {
            // Byte 0 is the most significant, as in Sol's bit order, so it is shifted down by 56
            // and byte 7 by 0.
            result |= m_parts[position][(block >> (56 - 8 * position)) & 0xff];
        }
        return result;
    }

private:
    uint64_t m_parts[Sol::kBlockSize][256];
};

/// The expansion only repeats neighbouring bits, so two rotations of a half block hold all eight groups,
/// one to a byte: one those of the even boxes, one those of the odd. A round key is laid out to match.
struct RoundKey {
    uint32_t even = 0;
    uint32_t odd = 0;
};
using Schedule = std::array<RoundKey, Sol::kRounds>;

// Boxes 0 and 1 give 24, boxes 6 and 7 give 0. Two boxes can share a shift because one lies in the
// even word and the other in the odd.
constexpr unsigned shiftOfBox(size_t box) {
    return 24 - 8 * (box / 2);
}

class TableCipher {
public:
    TableCipher() {
        for (size_t box = 0; box < kBoxCount; ++box) {
            for (uint32_t group = 0; group <= kGroupMask; ++group)
                m_boxes[box][group] = boxOutput(box, group);
        }
        // Derives the round keys as Sol does, from key set 0, so both forms of the cipher agree.
        const Sol steps;
        for (unsigned round = 0; round < Sol::kRounds; ++round)
            m_forward[round] = pack(steps.roundKey(round, 0));
        std::reverse_copy(m_forward.begin(), m_forward.end(), m_backward.begin());
    }

    void encipher(std::span<uint8_t> buffer) const { run(buffer, m_forward); }
    void decipher(std::span<uint8_t> buffer) const { run(buffer, m_backward); }

private:
    /// One S-box's share of a round's result, already through the permutation P.
    static uint32_t boxOutput(size_t box, uint32_t group) {
        // The other seven boxes get zeros here, yet a box may answer zero with something else: the
        // first gives 14. Hence only this box's four bits are copied before the permutation.
        Sol::Bits<48> input{};
        for (size_t bit = 0; bit < kGroupBits; ++bit) {
            input[box * kGroupBits + bit] = (group >> (kGroupBits - 1 - bit)) & 1;
        }
        Sol::Bits<32> output{};
        std::copy_n(Sol::CompressFuncS(input).begin() + box * 4, 4, output.begin() + box * 4);
        return static_cast<uint32_t>(Sol::bitsToNumber(Sol::PermutationP(output)));
    }

    static RoundKey pack(const Sol::Bits<48>& bits) {
        RoundKey key;
        for (size_t box = 0; box < kBoxCount; ++box) {
            const uint64_t group = Sol::bitsToNumber(std::span(bits).subspan(box * kGroupBits, kGroupBits));
            (box % 2 ? key.odd : key.even) |= static_cast<uint32_t>(group) << shiftOfBox(box);
        }
        return key;
    }

    uint32_t scramble(uint32_t half, RoundKey key) const {
        // Rotating right by 3 puts bits 30, 31, 32, 1, 2, 3, 4, 5 in the top byte, whose low six
        // are the first box's group; rotating left by 1 puts bits 4 to 9 in the same place for the
        // second box. The mask drops the two extra bits of each byte.
        const uint32_t even = std::rotr(half, 3) ^ key.even;
        const uint32_t odd = std::rotl(half, 1) ^ key.odd;
        uint32_t result = 0;
#pragma GCC unroll 8
        for (size_t box = 0; box < kBoxCount; ++box) {
            // No two boxes set the same output bit, so the XOR simply joins their shares.
            result ^= m_boxes[box][((box % 2 ? odd : even) >> shiftOfBox(box)) & kGroupMask];
        }
        return result;
    }

    uint64_t runBlock(uint64_t block, const Schedule& schedule) const {
        const uint64_t permuted = m_initial(block);
        auto left = static_cast<uint32_t>(permuted >> 32);
        auto right = static_cast<uint32_t>(permuted);
        // Two rounds per pass let the halves trade roles instead of being swapped, which needs an
        // even number of rounds.
        for (size_t round = 0; round < schedule.size(); round += 2) {
            left ^= scramble(right, schedule[round]);
            right ^= scramble(left, schedule[round + 1]);
        }
        // The right half goes on top, as in Sol::runRounds.
        return m_final(uint64_t{right} << 32 | left);
    }

    void run(std::span<uint8_t> buffer, const Schedule& schedule) const {
        // A buffer of 20 bytes has two blocks changed and its last 4 bytes left as they are.
        for (; buffer.size() >= Sol::kBlockSize; buffer = buffer.subspan(Sol::kBlockSize)) {
            uint64_t block = 0;
#pragma GCC unroll 8
            for (size_t i = 0; i < Sol::kBlockSize; ++i) block = block << 8 | buffer[i];
            block = runBlock(block, schedule);
#pragma GCC unroll 8
            for (size_t i = 0; i < Sol::kBlockSize; ++i)
                buffer[i] = static_cast<uint8_t>(block >> (56 - 8 * i));
        }
    }

    BytePermutation m_initial{Sol::InitialPermuteData};
    BytePermutation m_final{Sol::finalPermutation};
    uint32_t m_boxes[kBoxCount][kGroupMask + 1];
    Schedule m_forward;
    Schedule m_backward;
};

const TableCipher& tableCipher() {
    // Built on the first call, which the language guards between threads; afterwards the tables
    // are only read, so threads can share them.
    static const TableCipher cipher;
    return cipher;
}

// The span views the string's own storage, so it lasts only until the string is resized or
// destroyed.
std::span<uint8_t> bytesOf(std::string& text) {
    return {reinterpret_cast<uint8_t*>(text.data()), text.size()};
}

}  // namespace

void encipherBuffer(std::span<uint8_t> buffer) {
    tableCipher().encipher(buffer);
}

void decipherBuffer(std::span<uint8_t> buffer) {
    tableCipher().decipher(buffer);
}

void encipherFile(std::string& bytes, size_t plainHeader) {
    // The limit keeps subspan within its bounds: a header longer than the file leaves nothing to
    // encipher. Blocks are counted from the end of the header, so deciphering needs the same
    // header size.
    encipherBuffer(bytesOf(bytes).subspan(std::min(plainHeader, bytes.size())));
}

void decipherFile(std::string& bytes, size_t plainHeader) {
    decipherBuffer(bytesOf(bytes).subspan(std::min(plainHeader, bytes.size())));
}
