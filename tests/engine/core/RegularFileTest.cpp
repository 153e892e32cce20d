/*
 * Checks that RegularFile reads ordinary files up to a byte limit and refuses everything else with
 * a reason. The fixture creates files in a temporary directory, while paths under /proc and /dev
 * supply kinds that cannot be made there, so the tests need a Linux system. Absence is kept apart
 * from refusal: Read throws for both, ReadIfPresent only for the latter.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/RegularFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class RegularFileTest : public ::testing::Test {
protected:
    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
    // closed before its path is returned.
    std::filesystem::path Make(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = _directory.Path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The message of the refusal of `path`, which must name it.
    static std::string RefusalOf(const std::filesystem::path& path, std::uintmax_t maxBytes) {
        try {
            static_cast<void>(RegularFile::Read(path, maxBytes));
        } catch (const RegularFile::Refused& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            return e.what();
        }
        // Reached only when the read succeeded; an exception of another type passes through and
        // fails the test by itself.
        ADD_FAILURE() << path << " was read";
        return {};
    }

    test::TemporaryDirectory _directory;
};

TEST_F(RegularFileTest, ReadsARegularFileUpToItsLimit) {
    // Ten bytes against a limit of 10: the limit itself is allowed.
    EXPECT_EQ(RegularFile::Read(Make("ten", "0123456789"), 10), "0123456789");
    EXPECT_EQ(RegularFile::Read(Make("empty", ""), 10), "");
    // The explicit length keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(RegularFile::ReadIfPresent(Make("nul", std::string("a\0b", 3)), 3),
              std::string("a\0b", 3));
    // A file whose size the system does not know ahead is read to its end all the same.
    EXPECT_FALSE(RegularFile::Read("/proc/self/status", 1 << 20).empty());
}

TEST_F(RegularFileTest, RefusesWhatIsNotARegularFileOfASaneSize) {
    const std::filesystem::path fifo = _directory.Path() / "fifo";
    // The owner may read and write it, so a refusal is due to its kind and not to permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Eleven bytes exceed the limit by the least possible amount. The /proc file reports a size of
    // 0, so its limit can only be enforced while reading.
    const struct {
        std::filesystem::path path;
        std::uintmax_t maxBytes;
        const char* reason;
    } cases[] = {
        {_directory.Path() / "missing", 10, "cannot be opened"},
        {_directory.Path(), 10, "a directory"},
        // Opened without waiting for a writer that never comes.
        {fifo, 10, "a FIFO"},
        {"/dev/zero", 10, "a device"},
        {Make("eleven", "0123456789a"), 10, "larger than the 10 bytes"},
        {"/proc/self/status", 10, "larger than the 10 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(RefusalOf(c.path, c.maxBytes).find(c.reason), std::string::npos) << c.path;
    }
}

TEST_F(RegularFileTest, TellsAMissingFileFromARefusedOne) {
    EXPECT_EQ(RegularFile::ReadIfPresent(_directory.Path() / "missing", 10), std::nullopt);
    // Something that exists but is not a regular file must not pass for a missing one.
    EXPECT_THROW(static_cast<void>(RegularFile::ReadIfPresent(_directory.Path(), 10)),
                 RegularFile::Refused);

    // This check concerns the kind alone: a missing path passes, and no size limit is given.
    EXPECT_NO_THROW(RegularFile::RefuseIfNotRegular(_directory.Path() / "missing"));
    EXPECT_NO_THROW(RegularFile::RefuseIfNotRegular(Make("large", std::string(100, 'x'))));
    EXPECT_THROW(RegularFile::RefuseIfNotRegular(_directory.Path()), RegularFile::Refused);
    EXPECT_THROW(RegularFile::RefuseIfNotRegular("/dev/zero"), RegularFile::Refused);
}

}  // namespace
}  // namespace mm
