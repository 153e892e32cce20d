#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

const std::filesystem::path kAssets = MM_ASSETS;

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

TEST(Labgen, ReproducesTheCommittedContent) {
    test::TemporaryDirectory out;
    const std::string command = std::string(MM_LABGEN) + " '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.Path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const auto relative = std::filesystem::relative(entry.path(), out.Path());
        const std::filesystem::path committed = kAssets / relative;
        ASSERT_TRUE(std::filesystem::exists(committed))
            << relative << " is not committed: run labgen into assets/";
        EXPECT_EQ(Text(entry.path()), Text(committed))
            << relative << " differs: run labgen into assets/ and commit the result";
    }
    // 14 labyrinth objects, 4 coins, 17 path objects and groups at the least.
    EXPECT_GE(files, 35);
}

}  // namespace
}  // namespace mm
