/*
 * Checks a repeating-key XOR over streams: byte i is combined with key byte i modulo the key
 * length. XOR undoes itself, so one call both scrambles and restores, and the helper serves both
 * directions through string streams. The tests compare against a computed result, stored vectors
 * and a key with a multi-byte character.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/application/Encryption.h"
#include "tests/support/TestVectors.h"

namespace mm::game {
namespace {

// The identifier the scrambled vectors were written with: 36 bytes.
constexpr std::string_view s_deviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

std::string scrambled(const std::string& bytes, std::string_view deviceId = s_deviceId) {
    std::istringstream input(bytes);
    std::ostringstream output;
    Encryption::EncryptDecrypt(input, output, deviceId);
    return std::move(output).str();
}

TEST(EncryptionTest, RunsTheKeyOnAcrossChunks) {
    // Long enough to span two chunks, with a key length that does not divide the chunk size.
    std::string plain(40000, '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The i / 251 term breaks the 256-byte period of i * 7: byte 0 is 0, but byte 256 is 1792
        // + 1, which wraps to 1.
        plain[i] = static_cast<char>(i * 7 + i / 251);
    }
    const std::string output = scrambled(plain);
    ASSERT_EQ(output.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(static_cast<char>(plain[i] ^ s_deviceId[i % s_deviceId.size()]), output[i])
            << "byte " << i;
    }
    EXPECT_EQ(scrambled(output), plain);
    // Byte 36 is the first one past the 36-byte key, so the key starts over there.
    EXPECT_EQ(static_cast<char>(output[36] ^ plain[36]), s_deviceId[0]);
    // The key position carries into the second chunk instead of returning to 0.
    EXPECT_EQ(static_cast<char>(output[Encryption::ChunkSize] ^ plain[Encryption::ChunkSize]),
              s_deviceId[Encryption::ChunkSize % s_deviceId.size()]);
}

TEST(EncryptionTest, UnscramblesTheVectorsWrittenOnTheOriginalPlatform) {
    EXPECT_EQ(scrambled(test::ReadTestVector("scrambled_xml_two_stages.dat")),
              test::ReadTestVector("xml_two_stages.xml"));
    EXPECT_EQ(scrambled(test::ReadTestVector("scrambled_legacy_ns_hs1234.dat")),
              test::ReadTestVector("legacy_ns_hs1234.nrbf"));
}

TEST(EncryptionTest, UsesTheUtf8BytesOfTheIdentifier) {
    const std::string deviceId = "\xc3\xa4-id";  // "ä-id": five bytes
    const std::string output = scrambled(std::string(6, 'a'), deviceId);
    for (std::size_t i = 0; i < output.size(); ++i) {
        // Six bytes make i = 5 wrap to 0xC3; a key counted as four characters would wrap one byte
        // earlier.
        EXPECT_EQ(static_cast<char>(output[i] ^ 'a'), deviceId[i % 5]) << "byte " << i;
    }
}

TEST(EncryptionTest, RefusesAnEmptyIdentifier) {
    EXPECT_THROW(scrambled("abc", ""), std::invalid_argument);
}

}  // namespace
}  // namespace mm::game
