#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/application/BinarySerializer.h"
#include "game/application/DataMapper.h"
#include "game/application/PersistentBinaryData.h"
#include "game/application/PersistentData.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestVectors.h"

namespace mm::game {
namespace {

constexpr std::string_view s_deviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

TEST(LegacySaveTest, ReadsTheHighScoreOfTheOriginalStreams) {
    for (const char* file : {"legacy_ns_hs1234.nrbf", "legacy_extradata_hs1234.nrbf"}) {
        EXPECT_EQ(
            BinarySerializer::Deserialize<legacy::Settings>(test::ReadTestVector(file)).Usr.Hs,
            1234u)
            << file;
    }
    // The record is there, but holds no player: nothing to carry over.
    EXPECT_THROW(static_cast<void>(BinarySerializer::Deserialize<legacy::Settings>(
                     test::ReadTestVector("legacy_global_usrnull.nrbf"))),
                 std::runtime_error);
    // The current format is not a binary stream.
    EXPECT_THROW(static_cast<void>(BinarySerializer::Deserialize<legacy::Settings>(
                     test::ReadTestVector("xml_two_stages.xml"))),
                 std::runtime_error);
}

TEST(LegacySaveTest, CarriesOnlyTheHighScoreOver) {
    const struct {
        std::uint32_t legacy;
        int current;
    } cases[] = {{0, 0},
                 {1234, 1234},
                 {2147483647u, 2147483647},
                 {2147483648u, 2147483647},
                 {4294967295u, 2147483647}};
    for (const auto& c : cases) {
        UserDataDal record;
        record.Initialize();
        DataMapper::ToV2(legacy::Data{c.legacy}, record);
        EXPECT_EQ(record, (UserDataDal{c.current, 0, {}})) << c.legacy;
    }
}

// The start of the game after an update from the first version: the current loader refuses the
// file, the legacy loader reads it, and the carried-over record is saved in the current format
// with the legacy file as its backup.
TEST(LegacySaveTest, MigratesTheOriginalFileToTheCurrentFormat) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "local.dat";
    const std::string legacyFile = test::ReadTestVector("scrambled_legacy_ns_hs1234.dat");
    std::ofstream(file, std::ios::binary) << legacyFile;

    PersistentData<UserDataDal> current(file, true, std::string(s_deviceId));
    ASSERT_FALSE(current.Load());
    current.Data().Initialize();
    PersistentBinaryData<legacy::Settings> original(file, std::string(s_deviceId));
    ASSERT_TRUE(original.Load());
    DataMapper::ToV2(original.Data().Usr, current.Data());
    ASSERT_TRUE(current.Save());

    PersistentData<UserDataDal> reloaded(file, true, std::string(s_deviceId));
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.Data(), (UserDataDal{1234, 0, {}}));
    std::ifstream backup(file.string() + ".bak", std::ios::binary);
    std::ostringstream backupBytes;
    backupBytes << backup.rdbuf();
    EXPECT_EQ(backupBytes.str(), legacyFile);

    EXPECT_FALSE(
        PersistentBinaryData<legacy::Settings>(directory.Path() / "none", std::string(s_deviceId))
            .Load());
}

// A save killed between moving the original file to the backup and moving the new file into
// place leaves the original only as the backup: the migration must still find it.
TEST(LegacySaveTest, FindsTheOriginalFileInTheBackup) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "local.dat";
    std::ofstream(file.string() + ".bak", std::ios::binary)
        << test::ReadTestVector("scrambled_legacy_ns_hs1234.dat");
    PersistentBinaryData<legacy::Settings> original(file, std::string(s_deviceId));
    ASSERT_TRUE(original.Load());
    EXPECT_EQ(original.Data().Usr.Hs, 1234u);
}

}  // namespace
}  // namespace mm::game
