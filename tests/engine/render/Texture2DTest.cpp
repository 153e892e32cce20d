/*
 * Checks that PNG files become textures whose row 0 is the bottom one, that unreadable files are
 * reported, and that sprites reject rects and borders that do not fit their texture. Before each
 * test the fixture writes one good picture and one file of plain text into a Textures folder below
 * a temporary root.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// A 3 × 2 PNG, top row red, green, blue; bottom row white, black, half-transparent grey.
class PngFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_root / "Textures");
        const std::vector<std::uint8_t> pixels = {
            255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
            255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128,
        };
        // The last argument is the length of a row in bytes: 3 pixels of 4 channels make 12. The
        // function returns 0 when it fails.
        ASSERT_NE(
            stbi_write_png((_root / "Textures/Tiles.png").c_str(), 3, 2, 4, pixels.data(), 12), 0);
        std::ofstream(_root / "Textures/Broken.png") << "not a picture";
    }
    // Tests run in parallel: each gets a folder of its own.
    test::TemporaryDirectory _folder;
    // Taken from _folder, which therefore has to be declared first.
    std::filesystem::path _root = _folder.Path();
};

TEST_F(PngFixture, LoadsSizeAndPixelsWithTheBottomRowFirst) {
    const auto texture = Texture2D::LoadImage(_root / "Textures/Tiles.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The file's first row ends up at y = 1, because y counts upwards in a texture.
    EXPECT_EQ(texture->GetPixel(0, 1), Color32(255, 0, 0));
    EXPECT_EQ(texture->GetPixel(2, 1), Color32(0, 0, 255));
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(255, 255, 255));
    EXPECT_EQ(texture->GetPixel(2, 0), Color32(128, 128, 128, 128));
    // Valid x values are 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(texture->GetPixel(3, 0), std::out_of_range);
}

TEST_F(PngFixture, BrokenOrMissingFilesAreAnsweredWithNullOrALoadErrorForAssets) {
    EXPECT_EQ(Texture2D::LoadImage(_root / "Textures/Broken.png"), nullptr);
    EXPECT_EQ(Texture2D::LoadImage(_root / "Textures/Missing.png"), nullptr);
    AssetStore assets(_root);
    assets.AddLoader<Texture2D>(&Texture2D::Load);
    // The asset name leaves out both the Textures folder and the extension.
    EXPECT_EQ(assets.Get<Texture2D>("Tiles")->Width(), 3);
    EXPECT_THROW(assets.Get<Texture2D>("Broken"), LoadError);
}

TEST_F(PngFixture, SpritesCheckTheirRectAndBorders) {
    const std::shared_ptr<const Texture2D> texture =
        Texture2D::LoadImage(_root / "Textures/Tiles.png");
    const Sprite whole(texture);
    EXPECT_EQ(whole.TextureRect(), Rect(0, 0, 3, 2));
    EXPECT_FALSE(whole.HasBorder());
    // Starting at x = 1 with a width of 3, this rect ends at 4, past the texture's width of 3.
    EXPECT_THROW(Sprite(texture, Rect(1, 0, 3, 2)), std::invalid_argument);
    // Two borders of 2 need 4 pixels, more than the rect has in either direction.
    EXPECT_THROW(Sprite(texture, Rect(0, 0, 3, 2), Vector4(2, 0, 2, 0)), std::invalid_argument);
    EXPECT_THROW(Sprite(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace mm
