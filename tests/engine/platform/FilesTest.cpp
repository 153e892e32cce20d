#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

struct DirectoryCase {
    const char* xdgDataHome;
    const char* home;
    std::filesystem::path expected;
};

TEST(FilesTest, DataDirectoryFollowsTheXdgRules) {
    const DirectoryCase cases[] = {
        {"/data", "/home/u", "/data/maze-mouse"},
        {nullptr, "/home/u", "/home/u/.local/share/maze-mouse"},
        {"", "/home/u", "/home/u/.local/share/maze-mouse"},
        {"relative/data", "/home/u", "/home/u/.local/share/maze-mouse"},
        {nullptr, nullptr, "maze-mouse"},
    };
    for (const DirectoryCase& test : cases) {
        EXPECT_EQ(Files::DataDirectoryFor(test.xdgDataHome, test.home), test.expected)
            << (test.xdgDataHome ? test.xdgDataHome : "(unset)");
    }
}

TEST(FilesTest, DataDirectoryIsCreatedOnFirstUse) {
    const test::TemporaryDirectory directory;
    const auto data = directory.Path() / "a" / "b";
    const Files files(data, directory.Path() / "assets");
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing is created before it is asked for";

    EXPECT_EQ(files.PersistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(files.ApplicationDataPath(), directory.Path() / "assets" / "StreamingAssets");
}

TEST(FilesTest, UncreatableDataDirectoryIsLoggedNotThrown) {
    const test::TemporaryDirectory directory;
    std::ofstream(directory.Path() / "file") << "x";
    const test::LogRecorder log;
    const Files files(directory.Path() / "file" / "data", directory.Path());

    EXPECT_EQ(files.PersistentDataPath(), directory.Path() / "file" / "data");
    EXPECT_TRUE(log.Contains(LogKind::Error, "cannot create the data directory"));
}

TEST(FilesTest, NamesFromOutsideStayInsideTheirFolder) {
    const test::TemporaryDirectory directory;
    const Files files(directory.Path() / "data", directory.Path() / "assets");
    const auto folder = files.ApplicationDataPath();

    EXPECT_EQ(files.ApplicationDataFile("en.json"), folder / "en.json");
    EXPECT_EQ(files.ApplicationDataFile("lang/de.json"), folder / "lang" / "de.json");
    EXPECT_EQ(files.PersistentDataFile("Screenshots/1.png"),
              directory.Path() / "data" / "Screenshots" / "1.png");

    const test::LogRecorder log;
    const std::string_view names[] = {
        "", "..", "../en.json", "lang/../../x", "/etc/passwd", std::string_view("a\0b", 3)};
    for (const std::string_view name : names) {
        EXPECT_EQ(files.ApplicationDataFile(name), std::nullopt) << name;
        EXPECT_EQ(files.PersistentDataFile(name), std::nullopt) << name;
    }
    EXPECT_TRUE(log.Contains(LogKind::Warning, "refused"));
}

}  // namespace
}  // namespace mm
