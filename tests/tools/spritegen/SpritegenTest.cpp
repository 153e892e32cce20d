/*
 * Runs the sprite generator and compares what it wrote with the committed files of the same names:
 * JSON by bytes, pictures by size and decoded pixels. A missing, undecodable or wrongly sized
 * picture ends the test at once, while differing content is reported and the loop goes on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/support/GeneratorOutput.h"

namespace mm {
namespace {

const std::filesystem::path kAssets = MM_SPRITE_ASSETS;

// Pixels, not bytes: another build of the PNG writer may compress the same picture otherwise.
TEST(Spritegen, ReproducesTheCommittedPictures) {
    const test::GeneratorOutput made(MM_SPRITEGEN);
    int pictures = 0;
    for (const std::string& name : made.Files()) {
        const std::filesystem::path written = made.Folder() / name;
        const std::filesystem::path committed = kAssets / name;
        ASSERT_TRUE(std::filesystem::exists(committed))
            << name << " is not committed: run spritegen into assets/Sprites";
        if (written.extension() == ".json") {
            EXPECT_EQ(test::GeneratorOutput::Bytes(written),
                      test::GeneratorOutput::Bytes(committed))
                << name;
            continue;
        }
        ++pictures;
        const auto image = Texture2D::LoadImage(written);
        const auto kept = Texture2D::LoadImage(committed);
        ASSERT_TRUE(image && kept) << name;
        // Equal pixel counts would not be enough: pictures of 2 by 8 and 4 by 4 both hold 16
        // pixels.
        ASSERT_EQ(image->Width(), kept->Width()) << name;
        ASSERT_EQ(image->Height(), kept->Height()) << name;
        EXPECT_TRUE(std::equal(image->Pixels().begin(), image->Pixels().end(),
                               kept->Pixels().begin(), kept->Pixels().end()))
            << name << " differs: run spritegen into assets/Sprites and commit the result";
    }
    // Catches a generator that wrote too few pictures, which the loop over its own output would
    // not notice.
    EXPECT_EQ(pictures, 24);
}

}  // namespace
}  // namespace mm
