#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/platform/DeviceIdentifier.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

namespace mm {
namespace {

constexpr const char* MachineId = "0123456789abcdef0123456789abcdef";

bool LooksLikeUuid(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}"));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class DeviceIdentifierTest : public testing::Test {
protected:
    DeviceIdentifier::Sources Sources(const char* machineIdContent = nullptr) const {
        DeviceIdentifier::Sources sources;
        sources.dataDirectory = _directory.Path() / "data";
        sources.machineIdFile = _directory.Path() / "machine-id";
        sources.userId = 1000;
        if (machineIdContent != nullptr) {
            std::ofstream(sources.machineIdFile) << machineIdContent;
        }
        return sources;
    }

    std::filesystem::path StoredFile() const { return _directory.Path() / "data" / "device-id"; }

    test::TemporaryDirectory _directory;
};

TEST_F(DeviceIdentifierTest, OverrideIsUsedByteForByte) {
    DeviceIdentifier::Sources sources = Sources("0123456789abcdef0123456789abcdef\n");
    sources.overrideId = " 3f2504e0-4f89-11d3-9a0c-0305e82c3301 ";
    EXPECT_EQ(DeviceIdentifier::Resolve(sources), " 3f2504e0-4f89-11d3-9a0c-0305e82c3301 ");
}

TEST_F(DeviceIdentifierTest, EmptyOverrideIsRefusedAndTheDevicesOwnIsUsed) {
    DeviceIdentifier::Sources sources = Sources("0123456789abcdef0123456789abcdef\n");
    sources.overrideId = "";
    const test::LogRecorder log;

    EXPECT_EQ(DeviceIdentifier::Resolve(sources), DeviceIdentifier::FromMachineId(MachineId, 1000));
    EXPECT_TRUE(log.Contains(LogKind::Warning, "empty device id"));
}

TEST_F(DeviceIdentifierTest, MachineIdIsHashedPerUserAndNotRevealed) {
    const std::string identifier =
        DeviceIdentifier::Resolve(Sources("0123456789abcdef0123456789abcdef\n"));

    EXPECT_TRUE(LooksLikeUuid(identifier)) << identifier;
    EXPECT_EQ(identifier, DeviceIdentifier::FromMachineId(MachineId, 1000)) << "stable";
    EXPECT_NE(identifier, DeviceIdentifier::FromMachineId(MachineId, 1001)) << "per user";
    EXPECT_EQ(identifier.find("01234567"), std::string::npos);
    EXPECT_EQ(identifier.find("89abcdef"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(StoredFile())) << "nothing to store";
}

TEST_F(DeviceIdentifierTest, WithoutAUsableMachineIdOneIdentifierIsStoredOnce) {
    for (const char* machineId : {static_cast<const char*>(nullptr), "", "uninitialized\n",
                                  "0123456789abcdef0123456789abcdeX"}) {
        std::filesystem::remove_all(_directory.Path());
        std::filesystem::create_directories(_directory.Path());
        const std::string first = DeviceIdentifier::Resolve(Sources(machineId));
        const std::string second = DeviceIdentifier::Resolve(Sources(machineId));

        EXPECT_TRUE(LooksLikeUuid(first)) << first;
        EXPECT_EQ(first, second);
        EXPECT_EQ(ReadFile(StoredFile()), first + "\n");
    }
}

TEST_F(DeviceIdentifierTest, UnusableStoredIdentifierIsReplaced) {
    for (const std::string& content : {std::string(), std::string("  \n"),
                                       std::string("\x01\x02\xff", 3), std::string(300, 'x')}) {
        std::filesystem::create_directories(StoredFile().parent_path());
        std::ofstream(StoredFile(), std::ios::binary) << content;
        const test::LogRecorder log;

        const std::string identifier = DeviceIdentifier::Resolve(Sources());

        EXPECT_TRUE(LooksLikeUuid(identifier)) << identifier;
        EXPECT_EQ(ReadFile(StoredFile()), identifier + "\n");
        EXPECT_TRUE(log.Contains(LogKind::Warning, "not usable"));
    }
}

TEST_F(DeviceIdentifierTest, FifosInPlaceOfTheIdentifierFilesArePassedOver) {
    std::filesystem::create_directories(StoredFile().parent_path());
    const test::TestFifo machineId(_directory.Path() / "machine-id");
    const test::TestFifo stored(StoredFile());
    const test::LogRecorder log;

    const std::string identifier = DeviceIdentifier::Resolve(Sources());

    EXPECT_TRUE(LooksLikeUuid(identifier)) << identifier;
    EXPECT_EQ(ReadFile(StoredFile()), identifier + "\n");
    EXPECT_TRUE(log.Contains(LogKind::Warning, machineId.Path().string() + ": not a regular file"));
    EXPECT_TRUE(log.Contains(LogKind::Warning, StoredFile().string() + ": not a regular file"));
}

TEST_F(DeviceIdentifierTest, StoredIdentifierOfOtherShapeIsKept) {
    std::filesystem::create_directories(StoredFile().parent_path());
    std::ofstream(StoredFile()) << "my old device id\n";
    EXPECT_EQ(DeviceIdentifier::Resolve(Sources()), "my old device id");
}

TEST_F(DeviceIdentifierTest, UnwritableDataDirectoryStillGivesAStableIdentifier) {
    std::ofstream(_directory.Path() / "data") << "a file where the folder should be";
    const test::LogRecorder log;

    const std::string first = DeviceIdentifier::Resolve(Sources());
    const std::string second = DeviceIdentifier::Resolve(Sources());

    EXPECT_TRUE(LooksLikeUuid(first)) << first;
    EXPECT_EQ(first, second);
    EXPECT_TRUE(log.Contains(LogKind::Warning, "host name"));
}

TEST(DeviceIdentifierDerivedTest, DerivedIdentifiersDifferByPurposeAndHideTheKey) {
    const std::string device = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    const std::string player = DeviceIdentifier::Derived(device, "player");

    EXPECT_EQ(player, DeviceIdentifier::Derived(device, "player"));
    EXPECT_NE(player, DeviceIdentifier::Derived(device, "analytics"));
    EXPECT_NE(player, device);
    EXPECT_TRUE(LooksLikeUuid(player));
}

}  // namespace
}  // namespace mm
