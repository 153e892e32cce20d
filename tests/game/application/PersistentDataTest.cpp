/*
 * Checks how a container keeps one record on disk: scrambled XML in local.dat, the record before
 * it in local.dat.bak, and bytes that could not be read in local.dat.unreadable. Tests prepare
 * files with short-lived containers or raw bytes, then load or save and compare results, file
 * contents, the directory listing and the kinds of logged messages. State passes between
 * containers through the disk alone. A log recorder sees messages from its construction on, so it
 * is created after the preparation.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/application/Encryption.h"
#include "game/application/PersistentData.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"
#include "tests/support/TestVectors.h"

namespace mm::game {
namespace {

constexpr std::string_view s_deviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Builds a record whose numbers follow from `hs`, so that records made with different arguments
// compare unequal. For example record(7, 1) holds 7 and 14 and one stage, Stage0, with nine
// sevens; a second stage would hold nine eights.
UserDataDal record(int hs, int stages = 0) {
    UserDataDal data{hs, hs * 2, {}};
    for (int i = 0; i < stages; ++i) {
        data.S.push_back({"Stage" + std::to_string(i), std::vector<int>(9, hs + i)});
    }
    return data;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Scrambles or unscrambles: the operation is its own inverse.
std::string scramble(const std::string& bytes, std::string_view deviceId = s_deviceId) {
    std::istringstream input(bytes);
    std::ostringstream output;
    Encryption::EncryptDecrypt(input, output, deviceId);
    return std::move(output).str();
}

// The kinds of the log messages written while it lives.
class LogRecorder {
public:
    LogRecorder()
        : _listener(Log::OnMessageReceived().AddListener(
              [this](const std::string&, const std::string&, LogKind kind) {
                  Kinds.push_back(kind);
              })) {}
    // The callback holds `this`, so a listener left behind would append to a destroyed vector at
    // the next log message.
    ~LogRecorder() { Log::OnMessageReceived().RemoveListener(_listener); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Declared before `_listener`, so the vector exists by the time the callback is registered.
    std::vector<LogKind> Kinds;

private:
    ListenerId _listener;
};

class PersistentDataTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return _directory.Path() / "local.dat"; }
    std::filesystem::path withSuffix(const char* suffix) const {
        return _directory.Path() / ("local.dat" + std::string(suffix));
    }
    // Saves `data` through a container of its own, as a new start of the game would.
    void save(const UserDataDal& data) const {
        PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
        container.Data() = data;
        ASSERT_TRUE(container.Save());
    }
    // The record in `path`, read through a container as the game would.
    UserDataDal loadFrom(const std::filesystem::path& path) const {
        PersistentData<UserDataDal> container(path, true, std::string(s_deviceId));
        // Load may fall back on the backup beside `path`, so success alone does not prove that
        // `path` itself was readable; callers compare the record too.
        EXPECT_TRUE(container.Load()) << path;
        return container.Data();
    }
    std::vector<std::string> filesInDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_directory.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TemporaryDirectory _directory;
};

TEST_F(PersistentDataTest, SavesTheScrambledXmlAndLoadsItBack) {
    save(record(1234, 2));
    const std::string bytes = readFile(file());
    EXPECT_NE(bytes, XmlSerializer::Serialize(record(1234, 2)));
    EXPECT_EQ(scramble(bytes), XmlSerializer::Serialize(record(1234, 2)));
    EXPECT_EQ(loadFrom(file()), record(1234, 2));
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"local.dat"});
}

TEST_F(PersistentDataTest, KeepsTheRecordBeforeTheLastSaveAsTheBackup) {
    save(record(1));
    save(record(2));
    save(record(3));
    EXPECT_EQ(loadFrom(file()), record(3));
    EXPECT_EQ(loadFrom(withSuffix(".bak")), record(2));
    EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{"local.dat", "local.dat.bak"}));
}

TEST_F(PersistentDataTest, LoadsNothingQuietlyWhenThereIsNoFile) {
    const LogRecorder log;
    PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
    EXPECT_FALSE(container.Load());
    EXPECT_EQ(container.Data(), UserDataDal{});
    EXPECT_TRUE(log.Kinds.empty());
}

TEST_F(PersistentDataTest, ReadsTheOriginalFileOnlyWithItsDeviceIdentifier) {
    writeFile(file(), test::ReadTestVector("scrambled_xml_two_stages.dat"));
    EXPECT_EQ(loadFrom(file()).Hs, 1234);

    const LogRecorder log;
    PersistentData<UserDataDal> other(file(), true, "another-device");
    // With another identifier the same bytes cannot be read. The failed Load logs one exception
    // and leaves the record set here in place, instead of a half-read or default one.
    other.Data() = record(5);
    EXPECT_FALSE(other.Load());
    EXPECT_EQ(other.Data(), record(5));
    EXPECT_EQ(log.Kinds, std::vector<LogKind>{LogKind::Exception});
}

// Makes every write beyond `bytes` of a file fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error the code under test can handle, so this comes before the limit
        // is lowered.
        _previousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        // Only the soft limit goes down: an unprivileged process could not raise a lowered hard
        // limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the handler returns, so no write can meet the low limit
        // with the default signal action in force.
        setrlimit(RLIMIT_FSIZE, &_previous);
        signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    sighandler_t _previousHandler;
};

TEST_F(PersistentDataTest, AFailedWriteLeavesTheFileAndItsBackupAsTheyWere) {
    save(record(1));
    save(record(2));
    const std::string before = readFile(file());
    const std::string backup = readFile(withSuffix(".bak"));

    const LogRecorder log;
    PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
    // Two stages make the record too long for the 100 bytes allowed below, so the save cannot
    // complete.
    container.Data() = record(3, 2);
    {
        // The scope ends before the checks, because the limit would also hit other files this
        // process writes.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(container.Save());
    }
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(readFile(withSuffix(".bak")), backup);
    EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{"local.dat", "local.dat.bak"}));
    EXPECT_EQ(log.Kinds, std::vector<LogKind>{LogKind::Exception});
    EXPECT_EQ(container.Data(), record(3, 2));

    PersistentData<UserDataDal> nowhere(_directory.Path() / "missing" / "local.dat", true,
                                        std::string(s_deviceId));
    EXPECT_FALSE(nowhere.Save());
}

TEST_F(PersistentDataTest, LoadsTheBackupWhenTheFileIsMissingOrUnreadable) {
    // Leaves record(7, 1) in the backup and record(8, 2) in the file, so the record loaded tells
    // which of the two was read.
    save(record(7, 1));
    save(record(8, 2));
    const std::string newest = readFile(file());
    // The last case unscrambles the newest file and scrambles the XML again for another device: a
    // well-formed file, but under the wrong identifier.
    const struct {
        const char* fault;
        std::optional<std::string> content;
    } cases[] = {
        {"no file", std::nullopt},
        {"an empty file", ""},
        {"a half-written file", newest.substr(0, newest.size() / 2)},
        {"garbage", "\x01\x02garbage"},
        {"the legacy format", test::ReadTestVector("scrambled_legacy_ns_hs1234.dat")},
        {"another device's file", scramble(scramble(newest), "another-device")},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file());
        if (c.content) {
            writeFile(file(), *c.content);
        }
        const LogRecorder log;
        EXPECT_EQ(loadFrom(file()), record(7, 1)) << c.fault;
        EXPECT_EQ(log.Kinds.back(), LogKind::Warning) << c.fault;
    }
}

TEST_F(PersistentDataTest, AFifoInPlaceOfTheFileIsRefusedAndReplaced) {
    save(record(1));
    // After the rename the only good record is in the backup and the name local.dat is free for
    // the FIFO. Opening a FIFO to read can wait for ever for a writer, so Load has to reject it by
    // its type.
    std::filesystem::rename(file(), withSuffix(".bak"));
    const test::TestFifo fifo(file());
    const test::LogRecorder log;
    PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
    ASSERT_TRUE(container.Load());
    EXPECT_EQ(container.Data(), record(1));
    EXPECT_TRUE(log.Contains(LogKind::Exception, file().string() + ": not a regular file"));
    ASSERT_TRUE(container.Save());
    EXPECT_EQ(loadFrom(file()), record(1));
    EXPECT_EQ(loadFrom(withSuffix(".bak")), record(1));
}

TEST_F(PersistentDataTest, KeepsAnUnreadableFileAsideBeforeSavingOverIt) {
    writeFile(file(), "first unreadable");
    PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
    EXPECT_FALSE(container.Load());
    container.Data() = record(1);
    ASSERT_TRUE(container.Save());
    EXPECT_EQ(readFile(withSuffix(".unreadable")), "first unreadable");
    EXPECT_EQ(loadFrom(file()), record(1));

    // The aside name is already taken this time. The first bytes stay there, and the second go to
    // the backup, replacing one that could not be read either.
    writeFile(file(), "second unreadable");
    writeFile(withSuffix(".bak"), "unreadable backup");
    PersistentData<UserDataDal> again(file(), true, std::string(s_deviceId));
    EXPECT_FALSE(again.Load());
    again.Data() = record(2);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(readFile(withSuffix(".unreadable")), "first unreadable");
    EXPECT_EQ(readFile(withSuffix(".bak")), "second unreadable");
    EXPECT_EQ(loadFrom(file()), record(2));
}

// Had the damaged file become the backup as in a usual save, the only good copy of record(1) would
// be lost. The save therefore puts those bytes in local.dat.unreadable and leaves the backup
// alone.
TEST_F(PersistentDataTest, AfterLoadingTheBackupTheNextSaveKeepsIt) {
    save(record(1));
    save(record(2));
    writeFile(file(), "damaged");
    PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
    ASSERT_TRUE(container.Load());
    EXPECT_EQ(container.Data(), record(1));
    container.Data() = record(3);
    ASSERT_TRUE(container.Save());
    EXPECT_EQ(loadFrom(file()), record(3));
    EXPECT_EQ(loadFrom(withSuffix(".bak")), record(1));
    EXPECT_EQ(readFile(withSuffix(".unreadable")), "damaged");
    // Saved again, the file read back becomes the backup as usual.
    ASSERT_TRUE(container.Save());
    EXPECT_EQ(loadFrom(withSuffix(".bak")), record(3));
    EXPECT_EQ(filesInDirectory(),
              (std::vector<std::string>{"local.dat", "local.dat.bak", "local.dat.unreadable"}));
}

// What a kill while an unreadable file was being kept aside may have left behind.
TEST_F(PersistentDataTest, AnEmptyOrPartialLeftoverDoesNotStopKeepingTheUnreadableFile) {
    // An empty aside copy holds nothing worth keeping and is replaced; a partial temporary copy is
    // not taken for a finished one and is gone after the save.
    const struct {
        const char* leftover;
        const char* suffix;
        std::string content;
    } cases[] = {
        {"an empty copy", ".unreadable", ""},
        {"a partial temporary copy", ".unreadable.tmp", "unrea"},
    };
    for (const auto& c : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(_directory.Path())) {
            std::filesystem::remove(entry.path());
        }
        writeFile(withSuffix(c.suffix), c.content);
        writeFile(file(), "unreadable");
        PersistentData<UserDataDal> container(file(), true, std::string(s_deviceId));
        EXPECT_FALSE(container.Load());
        ASSERT_TRUE(container.Save());
        EXPECT_EQ(readFile(withSuffix(".unreadable")), "unreadable") << c.leftover;
        // The backup exists after a single save: with no backup loaded, the unreadable file also
        // becomes the backup, beside its copy kept aside.
        EXPECT_EQ(filesInDirectory(),
                  (std::vector<std::string>{"local.dat", "local.dat.bak", "local.dat.unreadable"}))
            << c.leftover;
    }
}

// Without an identifier there is nothing to scramble with, so Load and Save are both refused with
// one error each, and the existing file gets neither new content nor a backup.
TEST_F(PersistentDataTest, WithoutADeviceIdentifierTouchesNoFile) {
    save(record(1));
    const std::string before = readFile(file());
    const LogRecorder log;
    PersistentData<UserDataDal> container(file(), true, "");
    EXPECT_FALSE(container.Load());
    container.Data() = record(2);
    EXPECT_FALSE(container.Save());
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"local.dat"});
    EXPECT_EQ(log.Kinds, (std::vector<LogKind>{LogKind::Error, LogKind::Error}));
}

TEST_F(PersistentDataTest, WritesPlainXmlWhenNotEncrypted) {
    PersistentData<UserDataDal> container(file(), false, "");
    container.Data() = record(3, 2);
    ASSERT_TRUE(container.Save());
    EXPECT_EQ(readFile(file()), XmlSerializer::Serialize(record(3, 2)));
    PersistentData<UserDataDal> reader(file(), false, "");
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.Data(), record(3, 2));
}

}  // namespace
}  // namespace mm::game
