/*
 * Works single DES bit by bit. A block is spread into 64 bits, permuted, taken through sixteen
 * Feistel rounds and permuted back; deciphering is the same walk with the round keys in reverse
 * order. The round keys are derived beforehand, and the constructor does so for set 0 only, so set
 * 1 needs a call of InitializeK before use. Each direction keeps its last result in the object,
 * where the getters read it until the next call overwrites it.
 */
#include "Encrypt/Sol.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "BuildSettings.h"

namespace {

// The tables of FIPS 46, which numbers bits from 1.
// clang-format off
constexpr std::array<uint8_t, 64> kInitialPermutation{
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Bits at the edges of each group of four occur twice, which is how 32 bits become eight
// overlapping groups of six.
constexpr std::array<uint8_t, 48> kExpansion{
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};

constexpr std::array<uint8_t, 32> kPermutation{
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

// Positions 8, 16 and so on to 64 are absent, so the lowest bit of each key byte has no effect:
// keys that differ only by 'b' against 'c' in one place give the same round keys.
constexpr std::array<uint8_t, 56> kPermutedChoice1{
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr std::array<uint8_t, 48> kPermutedChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, the length of a key half, so after the last round both halves are back
// where they began.
constexpr std::array<uint8_t, Sol::kRounds> kKeyShifts{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t kSBoxes[8][4][16]{
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::unique_ptr<Sol> g_instance;

template <size_t N>
Sol::Bits<N> select(std::span<const uint8_t> bits, const std::array<uint8_t, N>& positions) {
    // Left unset at first because the loop writes every element. The positions count from 1, hence
    // the subtraction: kExpansion starts with 32, so its first output bit is bits[31].
    Sol::Bits<N> selected;
    for (size_t i = 0; i < N; ++i) selected[i] = bits[positions[i] - 1];
    return selected;
}

}  // namespace

Sol* Sol::Instance() {
    if (!g_instance) g_instance = std::make_unique<Sol>();
    return g_instance.get();
}

// Pointers handed out by Instance dangle after this. The next Instance call builds a new object,
// which again has only the build's key in set 0.
void Sol::Release() {
    g_instance.reset();
}

Sol::Sol() {
    InitializeK(build_settings::kCipherKey, 0);
}

void Sol::InitializeK(std::string_view key, unsigned set) {
    Block bytes{};
    // A key shorter than eight characters is filled up with zero bytes, and a longer one is cut.
    std::copy_n(key.begin(), std::min(key.size(), bytes.size()), bytes.begin());
    CreateSubK(select(Bytes2Bits(bytes), kPermutedChoice1), set);
}

void Sol::CreateSubK(const Bits<56>& key, unsigned set) {
    Bits<56> halves = key;
    const auto middle = halves.begin() + halves.size() / 2;
    for (unsigned round = 0; round < kRounds; ++round) {
        // Each 28-bit half turns left by itself; one rotation over all 56 bits would carry bits
        // from one half into the other. The turns add up from round to round, so the rounds must
        // be made in order.
        std::rotate(halves.begin(), halves.begin() + kKeyShifts[round], middle);
        std::rotate(middle, middle + kKeyShifts[round], halves.end());
        m_roundKeys[set][round] = select(halves, kPermutedChoice2);
    }
}

void Sol::EncryptData(const Block& block, unsigned set) {
    m_ciphertext = runRounds(block, set, false);
}

void Sol::DecryptData(const Block& block, unsigned set) {
    m_plaintext = runRounds(block, set, true);
}

Sol::Block Sol::runRounds(const Block& block, unsigned set, bool reversed) const {
    Bits<64> bits = InitialPermuteData(Bytes2Bits(block));
    Bits<32> left;
    Bits<32> right;
    std::copy_n(bits.begin(), left.size(), left.begin());
    std::copy_n(bits.begin() + left.size(), right.size(), right.begin());

    for (unsigned round = 0; round < kRounds; ++round) {
        // Reversed, round 0 takes key 15 and round 15 takes key 0. Nothing else differs between
        // enciphering and deciphering.
        FunctionF(left, right, reversed ? kRounds - 1 - round : round, set);
    }

    // The inner copy writes the right half and returns the position behind it, where the left half
    // follows. FunctionF swaps the halves after the last round too, and this order undoes that
    // swap; without it the reversed keys would not bring the plaintext back.
    std::copy(left.begin(), left.end(), std::copy(right.begin(), right.end(), bits.begin()));
    return Bits2Bytes(finalPermutation(bits));
}

// The right half is expanded into a copy and so stays intact: it becomes the next left half, while
// the old left half, mixed with the result, becomes the next right one.
void Sol::FunctionF(Bits<32>& left, Bits<32>& right, unsigned round, unsigned set) const {
    Bits<48> expanded = ExpansionR(right);
    XOR(expanded, roundKey(round, set));
    XOR(left, PermutationP(CompressFuncS(expanded)));
    std::swap(left, right);
}

std::string Sol::GetCiphertextInBinary() const {
    std::string text;
    for (const uint8_t bit : Bytes2Bits(m_ciphertext)) text += bit ? '1' : '0';
    return text;
}

std::string Sol::GetCiphertextInHex() const {
    return Bits2Hex(Bytes2Bits(m_ciphertext));
}

Sol::Bits<32> Sol::CompressFuncS(const Bits<48>& bits) {
    Bits<32> compressed;
    for (size_t box = 0; box < std::size(kSBoxes); ++box) {
        const auto group = std::span(bits).subspan(box * 6, 6);
        // The outer two bits choose the row and the inner four the column. In the first box,
        // 101101 gives row 3 and column 6, where the table holds 1, so the output is 0001.
        const size_t row = group[0] * 2 + group[5];
        const Bits<4> value = Int2Bits(kSBoxes[box][row][bitsToNumber(group.subspan(1, 4))]);
        std::copy(value.begin(), value.end(), compressed.begin() + box * 4);
    }
    return compressed;
}

Sol::Bits<64> Sol::InitialPermuteData(const Bits<64>& bits) {
    return select(bits, kInitialPermutation);
}

Sol::Bits<64> Sol::finalPermutation(const Bits<64>& bits) {
    Bits<64> restored{};
    // Inverts the initial permutation by writing to the positions that select would read from,
    // which saves a second table. Each position from 1 to 64 occurs once in the table, so no bit
    // is missed.
    for (size_t i = 0; i < bits.size(); ++i) restored[kInitialPermutation[i] - 1] = bits[i];
    return restored;
}

Sol::Bits<48> Sol::ExpansionR(const Bits<32>& bits) {
    return select(bits, kExpansion);
}

Sol::Bits<32> Sol::PermutationP(const Bits<32>& bits) {
    return select(bits, kPermutation);
}

// The first span sets the length; the other must be at least as long.
void Sol::XOR(std::span<uint8_t> bits, std::span<const uint8_t> other) {
    for (size_t i = 0; i < bits.size(); ++i) bits[i] ^= other[i];
}

Sol::Bits<64> Sol::Bytes2Bits(const Block& bytes) {
    Bits<64> bits;
    // The highest bit of a byte comes first: 0x80 gives a 1 and seven zeros.
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = (bytes[i / 8] >> (7 - i % 8)) & 1;
    return bits;
}

Sol::Block Sol::Bits2Bytes(const Bits<64>& bits) {
    Block bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(bitsToNumber(std::span(bits).subspan(i * 8, 8)));
    }
    return bytes;
}

std::string Sol::Bits2Hex(const Bits<64>& bits) {
    std::string text;
    for (size_t i = 0; i < bits.size(); i += 4)
        text += kHexDigits[bitsToNumber(std::span(bits).subspan(i, 4))];
    return text;
}

// Reads at most 16 digits, and with fewer the remaining bits stay zero: "F" sets just the first
// four. The digits must be upper-case because they are looked up in kHexDigits.
Sol::Bits<64> Sol::Hex2Bits(std::string_view upperCaseDigits) {
    Bits<64> bits{};
    auto next = bits.begin();
    for (const char digit : upperCaseDigits.substr(0, bits.size() / 4)) {
        const Bits<4> value = Int2Bits(static_cast<unsigned>(kHexDigits.find(digit)));
        next = std::copy(value.begin(), value.end(), next);
    }
    return bits;
}

Sol::Bits<4> Sol::Int2Bits(unsigned number) {
    Bits<4> bits;
    // Only the low four bits of the number count: 5 gives 0, 1, 0, 1.
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = (number >> (3 - i)) & 1;
    return bits;
}

uint64_t Sol::bitsToNumber(std::span<const uint8_t> bits) {
    uint64_t number = 0;
    // The first bit ends up highest, so 1, 0, 1 gives 5; an empty span gives 0.
    for (const uint8_t bit : bits) number = number << 1 | bit;
    return number;
}
