/*
 * Looks up typed values in a JSON file of overrides: a getter gives the file's value when it has a
 * fitting type, and otherwise the default passed by the caller. Tests write the file, construct
 * the config from its path and then ask for keys, while a LogRecorder captures messages. A file
 * that cannot be used costs one error, a value of the wrong type a warning, and a missing file
 * nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/RemoteConfig.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

namespace mm {
namespace {

class RemoteConfigTest : public testing::Test {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the config reads the file. Binary mode keeps the bytes exactly as given.
    RemoteConfig WithFile(const std::string& content) const {
        std::ofstream(File(), std::ios::binary) << content;
        return RemoteConfig(File());
    }
    std::filesystem::path File() const { return _directory.Path() / "remote-config.json"; }

    test::TemporaryDirectory _directory;
};

TEST_F(RemoteConfigTest, OverridesReplaceDefaultsByType) {
    const RemoteConfig config = WithFile(R"({"RunPrice": 20, "Scale": 0.25, "Whole": 3,
        "StartupAd": "Video", "LogError": true, "Unicode": "K\u00e4se"})");

    EXPECT_EQ(config.GetInt("RunPrice", 10), 20);
    // 0.25 is exact in binary, so comparing floats with plain equality is sound here.
    EXPECT_EQ(config.GetFloat("Scale", 1.0f), 0.25f);
    EXPECT_EQ(config.GetFloat("Whole", 1.0f), 3.0f) << "an integer is a number too";
    EXPECT_EQ(config.GetString("StartupAd", ""), "Video");
    EXPECT_TRUE(config.GetBool("LogError", false));
    // The JSON escape for U+00E4 has to arrive as its two UTF-8 bytes, C3 A4.
    EXPECT_EQ(config.GetString("Unicode", ""), "K\xc3\xa4se");
    EXPECT_EQ(config.GetInt("LevelPrice", 1000), 1000) << "no override";
    EXPECT_TRUE(config.HasKey("RunPrice"));
    EXPECT_FALSE(config.HasKey("LevelPrice"));
}

TEST_F(RemoteConfigTest, ValuesOfAnotherTypeKeepTheDefault) {
    const RemoteConfig config = WithFile(R"({"RunPrice": "20", "Reward": 2.5, "Big": 3000000000,
        "Small": -3000000000, "LogError": 1, "StartupAd": null, "Scale": "0.5"})");
    // Recording starts after the file has been loaded, so the seven warnings counted at the end
    // come from the seven lookups, not from parsing.
    const test::LogRecorder log;

    EXPECT_EQ(config.GetInt("RunPrice", 10), 10);
    // 2.5 is not cut down to 2; a fraction makes the value unusable as an integer.
    EXPECT_EQ(config.GetInt("Reward", 10), 10);
    // 3000000000 is above 2147483647, the largest 32-bit integer. Wrapping would give -1294967296,
    // so getting 1 shows that the range is checked.
    EXPECT_EQ(config.GetInt("Big", 1), 1);
    EXPECT_EQ(config.GetInt("Small", 1), 1);
    EXPECT_FALSE(config.GetBool("LogError", false));
    EXPECT_EQ(config.GetString("StartupAd", "none"), "none");
    EXPECT_EQ(config.GetFloat("Scale", 1.0f), 1.0f);
    EXPECT_EQ(log.Count(LogKind::Warning), 7u);
}

TEST_F(RemoteConfigTest, MissingFileMeansNoOverridesAndNoError) {
    const test::LogRecorder log;
    const RemoteConfig config(File());
    EXPECT_EQ(config.GetInt("RunPrice", 10), 10);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RemoteConfigTest, UnusableFileLogsAnErrorAndTheDefaultsHold) {
    // The second and third entries are valid JSON whose root is not an object. The last one is a
    // valid object too, but its padding alone is MaxFileBytes long, so only the size limit can
    // refuse it.
    const std::string contents[] = {
        R"({"RunPrice": 20)",  // cut off
        R"([{"RunPrice": 20}])",
        "20",
        "",
        std::string("\xff\xfe{", 3),
        "{\"RunPrice\": 20, \"pad\": \"" + std::string(RemoteConfig::MaxFileBytes, 'x') + "\"}",
    };
    for (const std::string& content : contents) {
        // A new recorder for each content, created before the load, keeps the count of one error
        // per file.
        const test::LogRecorder log;
        const RemoteConfig config = WithFile(content);
        EXPECT_EQ(config.GetInt("RunPrice", 10), 10) << content.substr(0, 40);
        EXPECT_EQ(log.Count(LogKind::Error), 1u) << content.substr(0, 40);
    }
}

// Each is refused at once, naming the file: none can hold up the start-up.
TEST_F(RemoteConfigTest, WhatIsNotARegularFileIsRefused) {
    for (const std::string kind : {"a directory", "a FIFO", "a device"}) {
        // Clears what the previous pass left at the path. On the first pass nothing is there,
        // which remove_all accepts without an error.
        std::filesystem::remove_all(File());
        std::unique_ptr<test::TestFifo> fifo;
        if (kind == "a FIFO") {
            fifo = std::make_unique<test::TestFifo>(File());
        } else if (kind == "a device") {
            // Reading this device never reaches an end, so the check has to follow the link and
            // refuse the target before any read.
            std::filesystem::create_symlink("/dev/zero", File());
        } else {
            std::filesystem::create_directories(File());
        }
        const test::LogRecorder log;
        const RemoteConfig config(File());
        EXPECT_EQ(config.GetBool("LogException", true), true) << kind;
        EXPECT_EQ(log.Count(LogKind::Error), 1u) << kind;
        // The loop's string both selects what is created and is the wording expected in the
        // message.
        EXPECT_TRUE(
            log.Contains(LogKind::Error, File().string() + ": not a regular file but " + kind))
            << kind;
    }
}

}  // namespace
}  // namespace mm
