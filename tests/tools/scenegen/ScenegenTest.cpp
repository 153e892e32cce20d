#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

const std::filesystem::path kAssets = MM_ASSETS;

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Every file below `root`, relative to it.
std::set<std::string> FilesBelow(const std::filesystem::path& root) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.insert(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    return files;
}

TEST(Scenegen, ReproducesTheCommittedScenes) {
    test::TemporaryDirectory out;
    const std::string command = std::string(MM_SCENEGEN) + " '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> made = FilesBelow(out.Path());
    ASSERT_TRUE(made.contains("Scenes/Demo.json"));
    ASSERT_TRUE(made.contains("Scenes/MousePreview.json"));
    for (const std::string& name : made) {
        const std::filesystem::path committed = kAssets / name;
        ASSERT_TRUE(std::filesystem::exists(committed))
            << name << " is not committed: run scenegen into assets";
        EXPECT_EQ(Text(out.Path() / name), Text(committed))
            << name << " differs: run scenegen into assets and commit the result";
    }
    // A part the generator no longer makes must not linger in its folders.
    for (const char* folder : {"Materials/Demo", "Materials/MousePreview", "Meshes/MousePreview"}) {
        for (const std::string& name : FilesBelow(kAssets / folder)) {
            EXPECT_TRUE(made.contains(std::string(folder) + "/" + name))
                << folder << "/" << name << " is committed but no longer generated";
        }
    }
}

}  // namespace
}  // namespace mm
