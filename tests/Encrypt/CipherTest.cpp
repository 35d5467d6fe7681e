/*
 * Checks the DES cipher, the MD5 digest and the Base64 coding of stored values against fixed
 * vectors and, for longer input, against the openssl and md5sum commands, which the machine must
 * have. The cipher tests share one Sol instance that keeps its key sets and last result between
 * calls, so a result is read before the next call replaces it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "BuildSettings.h"
#include "Encrypt/CmDefine.h"
#include "Encrypt/Sol.h"
#include "Encrypt/StoredValue.h"
#include "data/tables/rows/Format.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"
#include "tests/support/Restore.h"

namespace {

Sol::Block blockOf(std::string_view hex) {
    return Sol::Bits2Bytes(Sol::Hex2Bits(hex));
}

// Restarts from state 1, so equal sizes give equal bytes. The 32-bit product wraps and the top
// byte of each state is kept: the states 69070 and 475628535 give the bytes 0 and 28.
std::string noise(size_t size) {
    std::string bytes;
    for (uint32_t state = 1; bytes.size() < size;)
        bytes += static_cast<char>((state = state * 69069 + 1) >> 24);
    return bytes;
}

/// What a shell command prints for the given input.
std::string filtered(const std::string& command, const std::string& input) {
    const engine::TemporaryFolder folder;
    engine::Files::replace(folder.path() + "in", input);
    EXPECT_EQ(std::system(formatString("cd '%s' && %s < in > out", folder.path(), command).c_str()), 0)
        << command;
    return engine::Files::read(folder.path() + "out").value_or("");
}

// Small pieces make the digest carry an unfinished block from one Update to the next. An empty
// text makes no Update at all, only Final.
std::string digestOf(std::string_view text, size_t pieceSize) {
    Cm digest;
    for (size_t at = 0; at < text.size(); at += pieceSize) {
        const std::string_view piece = text.substr(at, pieceSize);
        digest.Update(std::vector<uint8_t>(piece.begin(), piece.end()));
    }
    return digest.Final();
}

TEST(Cipher, GivesThePublishedVectors) {
    const struct {
        const char *key, *plain, *cipher;
    } vectors[]{
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // FIPS 81
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},  // SP 800-17
    };
    // Key set 1 is put back as the game has it.
    const AtExit gameKeys([] { Sol::Release(); });
    Sol& sol = *Sol::Instance();
    for (const auto& vector : vectors) {
        const Sol::Block key = blockOf(vector.key);
        sol.InitializeK(std::string(key.begin(), key.end()), 1);
        sol.EncryptData(blockOf(vector.plain), 1);
        EXPECT_EQ(sol.GetCiphertextInHex(), vector.cipher);
        sol.DecryptData(sol.GetCiphertextInBytes(), 1);
        EXPECT_EQ(sol.GetPlaintext(), blockOf(vector.plain));
    }
    EXPECT_EQ(sol.GetCiphertextInBinary(),
              "1001010111111000101001011110010111011101001100011101100100000000");
}

TEST(Cipher, BuffersAgreeWithOpenssl) {
    std::string command = "openssl enc -des-ecb -nopad -provider legacy -provider default -K ";
    // Without the cast a negative char would widen to a negative int and print eight digits
    // instead of two.
    for (const char byte : build_settings::kCipherKey)
        command += formatString("%02x", static_cast<uint8_t>(byte));

    const std::string plain = noise(8192);
    std::string bytes = plain;
    encipherFile(bytes);
    EXPECT_TRUE(bytes == filtered(command, plain));
    decipherFile(bytes);
    EXPECT_TRUE(bytes == plain);
}

TEST(Cipher, LeavesAHeaderAndAShortTailPlain) {
    // Whole 8-byte blocks change, counted from the header's end: 15 - 0 gives one block and 7
    // plain bytes, 107 - 100 = 7 gives none, 108 - 100 = 8 gives one. A header longer than the
    // data leaves all of it plain.
    const struct {
        size_t size, header, changed;
    } cases[]{{0, 0, 0}, {7, 0, 0}, {15, 0, 8}, {50, 100, 0}, {107, 100, 0}, {108, 100, 8}};
    Sol::Instance()->EncryptData(blockOf("6161616161616161"), 0);
    const Sol::Block block = Sol::Instance()->GetCiphertextInBytes();
    for (const auto& [size, header, changed] : cases) {
        std::string bytes(size, 'a');
        std::string expected = bytes;
        if (changed > 0) expected.replace(header, changed, std::string(block.begin(), block.end()));
        encipherFile(bytes, header);
        EXPECT_EQ(bytes, expected) << size;
    }
}

TEST(Digest, GivesThePublishedVectors) {
    EXPECT_EQ(digestOf("", 1), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digestOf("abc", 1), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digestOf("message digest", 5), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Digest, AgreesWithMd5sumAroundTheBlockEdges) {
    // MD5 pads with at least 9 bytes to a multiple of 64: 55 still fits one block, 56 spills into
    // a second, and 64 needs a further block for padding alone.
    for (const size_t size : {55, 56, 64, 1000}) {
        EXPECT_EQ(digestOf(noise(size), 70), filtered("md5sum", noise(size)).substr(0, 32)) << size;
    }
}

TEST(StoredValue, CodesEveryLengthAndStopsAtAForeignCharacter) {
    for (const size_t size : {0, 1, 2, 3, 4, 1000}) {
        const std::string coded = EncryptBase64Key(noise(size));
        EXPECT_EQ(coded.size(), (size + 2) / 3 * 4);
        // The outer remainder turns 3 into 0 for whole groups: size 3 gives no '=', size 4 gives
        // two.
        EXPECT_EQ(static_cast<size_t>(std::count(coded.begin(), coded.end(), '=')), (3 - size % 3) % 3);
        EXPECT_EQ(DecryptBase64Key(coded), noise(size));
    }
    EXPECT_EQ(DecryptBase64Key(EncryptBase64Key("abc") + "!" + EncryptBase64Key("def")), "abc");
}

TEST(StoredValue, UnwrapsOnlyUnderAKeyWithTheSameEnds) {
    const std::string stored = EncryptJXBase64Key("7", "Volume");
    EXPECT_EQ(DecryptJXBase64Key(stored, "Volume"), "7");
    EXPECT_EQ(DecryptJXBase64Key(stored, "Xolume"), "");
    EXPECT_EQ(DecryptJXBase64Key(stored, "VolumX"), "");
    // Sharing just the key's first two and last two letters is not enough.
    EXPECT_EQ(DecryptJXBase64Key(EncryptBase64Key("Voxxx7yyyme"), "Volume"), "");
    EXPECT_EQ(DecryptJXBase64Key("", "Volume"), "");
}

}  // namespace
