#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

const std::filesystem::path kAssets = MM_SPRITE_ASSETS;

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Pixels, not bytes: another build of the PNG writer may compress the same picture otherwise.
TEST(Spritegen, ReproducesTheCommittedPictures) {
    test::TemporaryDirectory out;
    const std::string command = std::string(MM_SPRITEGEN) + " '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.Path())) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::path committed = kAssets / name;
        ASSERT_TRUE(std::filesystem::exists(committed))
            << name << " is not committed: run spritegen into assets/Sprites";
        if (entry.path().extension() == ".json") {
            EXPECT_EQ(Text(entry.path()), Text(committed)) << name;
            continue;
        }
        ++pictures;
        const auto made = Texture2D::LoadImage(entry.path());
        const auto kept = Texture2D::LoadImage(committed);
        ASSERT_TRUE(made && kept) << name;
        ASSERT_EQ(made->Width(), kept->Width()) << name;
        ASSERT_EQ(made->Height(), kept->Height()) << name;
        EXPECT_TRUE(std::equal(made->Pixels().begin(), made->Pixels().end(), kept->Pixels().begin(),
                               kept->Pixels().end()))
            << name << " differs: run spritegen into assets/Sprites and commit the result";
    }
    EXPECT_EQ(pictures, 24);
}

}  // namespace
}  // namespace mm
