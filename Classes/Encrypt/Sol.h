#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Encipher or decipher a buffer in place with the build's key. Each 8-byte block stands on its own and
/// a shorter tail stays plain: the server and the packaged files rely on both. Safe on any thread.
void encipherBuffer(std::span<uint8_t> buffer);
void decipherBuffer(std::span<uint8_t> buffer);

/// The same for the bytes of a file, after a header that stays plain.
void encipherFile(std::string& bytes, size_t plainHeader = 0);
void decipherFile(std::string& bytes, size_t plainHeader = 0);

/// Single DES (FIPS 46), step by step on arrays that hold one bit to a byte, most significant first.
/// These steps define the cipher; the buffer functions above run on look-up tables built from them.
/// An object keeps the result of its last block, so it belongs to one thread.
class Sol {
public:
    static constexpr size_t kBlockSize = 8;
    static constexpr unsigned kRounds = 16;
    static constexpr unsigned kKeySets = 2;

    template <size_t N>
    using Bits = std::array<uint8_t, N>;
    using Block = std::array<uint8_t, kBlockSize>;

    static Sol* Instance();
    static void Release();

    /// Key set 0 comes from the build's key.
    Sol();
    void Init() {}

    void InitializeK(std::string_view key, unsigned set);
    void CreateSubK(const Bits<56>& key, unsigned set);
    const Bits<48>& roundKey(unsigned round, unsigned set) const { return m_roundKeys[set][round]; }

    void EncryptData(const Block& block, unsigned set);
    const Block& GetCiphertextInBytes() const { return m_ciphertext; }
    std::string GetCiphertextInBinary() const;
    std::string GetCiphertextInHex() const;

    void DecryptData(const Block& block, unsigned set);
    const Block& GetPlaintext() const { return m_plaintext; }

    /// One Feistel round in place; rounds count from 0.
    void FunctionF(Bits<32>& left, Bits<32>& right, unsigned round, unsigned set) const;

    static Bits<32> CompressFuncS(const Bits<48>& bits);
    static Bits<64> InitialPermuteData(const Bits<64>& bits);
    static Bits<64> finalPermutation(const Bits<64>& bits);
    static Bits<48> ExpansionR(const Bits<32>& bits);
    static Bits<32> PermutationP(const Bits<32>& bits);
    static void XOR(std::span<uint8_t> bits, std::span<const uint8_t> other);

    static Bits<64> Bytes2Bits(const Block& bytes);
    static Block Bits2Bytes(const Bits<64>& bits);
    static std::string Bits2Hex(const Bits<64>& bits);
    static Bits<64> Hex2Bits(std::string_view upperCaseDigits);
    static Bits<4> Int2Bits(unsigned number);
    /// The number that up to 64 bits spell.
    static uint64_t bitsToNumber(std::span<const uint8_t> bits);

private:
    Block runRounds(const Block& block, unsigned set, bool reversed) const;

    std::array<std::array<Bits<48>, kRounds>, kKeySets> m_roundKeys{};
    Block m_ciphertext{};
    Block m_plaintext{};
};
