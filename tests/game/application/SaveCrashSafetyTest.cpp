#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "game/application/PersistentData.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view s_deviceId = "crash-test-device";

UserDataDal small() {
    return {1, 0, {}};
}

UserDataDal large() {
    UserDataDal record{2, 5000, {}};
    for (const char* name : {"Forrest", "Cardboard"}) {
        record.S.push_back({name, {100, 2500, 65536, 1000000, 123456789, 2147483647, 7, 8, 9}});
    }
    return record;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// A child process that runs `work` once it has told the parent it started.
class Child {
public:
    explicit Child(const std::function<void()>& work) {
        int ready[2];
        if (::pipe(ready) != 0 || (_pid = ::fork()) < 0) {
            throw std::runtime_error("Child: pipe or fork failed");
        }
        if (_pid == 0) {
            ::close(ready[0]);
            const char started = 1;
            static_cast<void>(::write(ready[1], &started, 1));
            work();
            ::_exit(0);
        }
        ::close(ready[1]);
        char started = 0;
        static_cast<void>(::read(ready[0], &started, 1));
        ::close(ready[0]);
        _started = Clock::now();
    }

    // Kills the child after `delay`, or lets it end first; true when it was killed.
    bool KillAfter(std::chrono::microseconds delay) {
        std::this_thread::sleep_until(_started + delay);
        ::kill(_pid, SIGKILL);
        return wait();
    }
    // How long the child ran when left to end.
    Clock::duration RunToEnd() {
        wait();
        return Clock::now() - _started;
    }

private:
    bool wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        return WIFSIGNALED(status);
    }

    pid_t _pid = -1;
    Clock::time_point _started;
};

// The loads of damaged files would fill the console with their stack traces.
class SaveCrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    void TearDown() override { Log::SetConsoleEnabled(true); }
};

// A child process saves the two records in turn, for ever, and is killed at a random moment,
// many times over; every load afterwards must find one of the two records, never nothing.
TEST_F(SaveCrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewRecord) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "local.dat";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    {
        PersistentData<UserDataDal> first(file, true, std::string(s_deviceId));
        first.Data() = small();
        ASSERT_TRUE(first.Save());
    }
    int kills = 0;
    while (kills < 20 || Clock::now() < deadline) {
        Child child([&file] {
            PersistentData<UserDataDal> container(file, true, std::string(s_deviceId));
            for (bool flip = false;; flip = !flip) {
                container.Data() = flip ? small() : large();
                static_cast<void>(container.Save());
            }
        });
        const int delay = delayMicroseconds(random);
        ASSERT_TRUE(child.KillAfter(std::chrono::microseconds(delay)));
        ++kills;

        PersistentData<UserDataDal> loaded(file, true, std::string(s_deviceId));
        ASSERT_TRUE(loaded.Load()) << "kill " << kills << " after " << delay << " us";
        ASSERT_TRUE(loaded.Data() == small() || loaded.Data() == large())
            << "kill " << kills << " after " << delay << " us";
    }
}

// A start of the game on a damaged save file with a good backup: it loads the backup and saves
// once. Killed at a random moment of that (or not at all), it must leave the backup as it was
// and the damaged bytes, when kept aside, whole; the start after it keeps them aside in any case.
TEST_F(SaveCrashSafetyTest, AKilledStartOnADamagedFileKeepsTheBackupAndTheDamagedBytes) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "local.dat";
    const std::filesystem::path backup = directory.Path() / "local.dat.bak";
    const std::filesystem::path aside = directory.Path() / "local.dat.unreadable";
    // Large enough that a kill often falls into its copy.
    std::string damaged(PersistentFile::MaxFileSize / 2, '\0');
    std::mt19937 random(std::random_device{}());
    for (char& byte : damaged) {
        byte = static_cast<char>(random());
    }
    const auto damageTheFile = [&] {
        {
            PersistentData<UserDataDal> good(backup, true, std::string(s_deviceId));
            good.Data() = small();
            ASSERT_TRUE(good.Save());
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        std::filesystem::remove(aside);
    };
    const auto start = [&file] {
        PersistentData<UserDataDal> container(file, true, std::string(s_deviceId));
        static_cast<void>(container.Load());
        container.Data() = large();
        static_cast<void>(container.Save());
    };
    const auto loads = [](const std::filesystem::path& path) {
        PersistentData<UserDataDal> container(path, true, std::string(s_deviceId));
        return container.Load() ? std::optional(container.Data()) : std::nullopt;
    };

    damageTheFile();
    const auto window = Child(start).RunToEnd() * 5 / 4;
    std::uniform_int_distribution<long> delayMicroseconds(
        0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    for (int round = 1; round <= 30 || Clock::now() < deadline; ++round) {
        damageTheFile();
        const long delay = delayMicroseconds(random);
        const bool killed = Child(start).KillAfter(std::chrono::microseconds(delay));
        const std::string when = "round " + std::to_string(round) +
                                 (killed ? " killed after " : " ended before ") +
                                 std::to_string(delay) + " us";

        ASSERT_EQ(loads(backup), small()) << when;
        const auto loaded = loads(file);
        ASSERT_TRUE(loaded == small() || loaded == large()) << when;
        ASSERT_TRUE(!std::filesystem::exists(aside) || readFile(aside) == damaged) << when;
        start();
        ASSERT_EQ(readFile(aside), damaged) << when;
        ASSERT_EQ(loads(file), large()) << when;
    }
}

}  // namespace
}  // namespace mm::game
