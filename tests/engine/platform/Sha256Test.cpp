/*
 * Compares SHA-256 digests with known values, and hashing in pieces with hashing in one call. An
 * object takes any number of Update calls and then one Finish, after which it refuses both.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Sha256.h"

namespace mm {
namespace {

struct HashCase {
    std::string input;
    // Compared as text, so ToHex must write lower-case digits without separators.
    const char* hex;
};

// FIPS 180-4 examples, then lengths around the padding's block boundaries (55 and 56 bytes
// need one and two padding blocks), checked against sha256sum.
const HashCase HashCases[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
    {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
};

// Padding adds at least nine bytes, a marker and an eight-byte length, and fills up 64-byte
// blocks. 55 + 9 = 64 fits one block, while 56 + 9 = 65 needs a second; 119 and 120 repeat this
// one block later.
TEST(Sha256Test, KnownDigests) {
    for (const HashCase& test : HashCases) {
        EXPECT_EQ(Sha256::ToHex(Sha256::Hash(test.input)), test.hex)
            << test.input.size() << " bytes";
    }
}

TEST(Sha256Test, PiecewiseUpdatesEqualOneHash) {
    const std::string input(200, 'q');
    // The first piece leaves a partly filled block at 1 and 55, ends exactly on a block at 64, and
    // at 130 fills two blocks with two bytes left over.
    for (const std::size_t split : {1u, 55u, 64u, 130u}) {
        Sha256 hash;
        hash.Update(std::string_view(input).substr(0, split));
        hash.Update(std::string_view(input).substr(split));
        EXPECT_EQ(hash.Finish(), Sha256::Hash(input)) << "split at " << split;
    }
}

TEST(Sha256Test, UseAfterFinishIsRefused) {
    // Finishing without any input is allowed; it is the finished state that makes the calls below
    // throw.
    Sha256 hash;
    (void)hash.Finish();
    EXPECT_THROW(hash.Update("x"), std::logic_error);
    EXPECT_THROW((void)hash.Finish(), std::logic_error);
}

}  // namespace
}  // namespace mm
