#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "game/application/PersistentData.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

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

// Saves the two records in turn, for ever, after telling the parent through `ready`.
[[noreturn]] void saveForEver(const std::filesystem::path& file, int ready) {
    Log::SetConsoleEnabled(false);
    PersistentData<UserDataDal> container(file, true, std::string(s_deviceId));
    const char started = 1;
    static_cast<void>(::write(ready, &started, 1));
    for (bool flip = false;; flip = !flip) {
        container.Data() = flip ? small() : large();
        static_cast<void>(container.Save());
    }
}

// A child process saves in a loop and is killed at a random moment, many times over; every load
// afterwards must find one of the two records, never nothing.
TEST(SaveCrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewRecord) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "local.dat";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    {
        PersistentData<UserDataDal> first(file, true, std::string(s_deviceId));
        first.Data() = small();
        ASSERT_TRUE(first.Save());
    }
    int kills = 0;
    while (kills < 20 || std::chrono::steady_clock::now() < deadline) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            saveForEver(file, ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        const int delay = delayMicroseconds(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;

        PersistentData<UserDataDal> loaded(file, true, std::string(s_deviceId));
        ASSERT_TRUE(loaded.Load()) << "kill " << kills << " after " << delay << " us";
        ASSERT_TRUE(loaded.Data() == small() || loaded.Data() == large())
            << "kill " << kills << " after " << delay << " us";
    }
}

}  // namespace
}  // namespace mm::game
