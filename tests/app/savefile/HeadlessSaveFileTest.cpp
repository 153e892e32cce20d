/*
 * Starts the built executable headless in a temporary data directory, then checks from this
 * process what it left on disk. Within one test, Run, SaveFile and LogText share the directory
 * held by _data, so a save written before Run is what the executable finds, and the save and log
 * read afterwards are its results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/application/PersistentData.h"
#include "game/application/UserDataDal.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

constexpr const char* DeviceId = "test";

// The executable as the home scene starts it: services, error reporting, the application model,
// three frames; then its data directory read from outside.
class HeadlessSaveFileTest : public testing::Test {
protected:
    int Run() const {
        const std::string command = std::string(MM_EXECUTABLE) + " --headless --data-dir " +
                                    _data.Path().string() + " --device-id " + DeviceId +
                                    " --frames 3 > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        // std::system gives a wait status rather than an exit code. A shell that did not exit
        // normally becomes -1, which cannot pass the tests' check for 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    PersistentData<UserDataDal> SaveFile() const {
        // Opens the file with the same device id that Run passes on the command line.
        return PersistentData<UserDataDal>(_data.Path() / "local.dat", true, DeviceId);
    }

    std::string LogText() const {
        std::ifstream file(_data.Path() / "Player.log");
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    }

    test::TemporaryDirectory _data;
};

TEST_F(HeadlessSaveFileTest, AFirstStartWritesTheFirstLevelAndSignsIn) {
    ASSERT_EQ(Run(), 0);
    PersistentData<UserDataDal> saved = SaveFile();
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.Data(), (UserDataDal{0, 0, {StageDal{"Forrest", {0}}}}));
    // The sign-in completes through the frames' main-thread queue.
    EXPECT_NE(LogText().find("SocialHelper.IsAuthenticated = True"), std::string::npos)
        << LogText();
}

TEST_F(HeadlessSaveFileTest, ALaterStartKeepsTheProgress) {
    PersistentData<UserDataDal> progress = SaveFile();
    // These values differ from the {0, 0, {0}} of a first start, so a run that overwrote the save
    // with defaults would fail the comparison.
    progress.Data() = UserDataDal{42, 7, {StageDal{"Forrest", {150, 260, 0}}}};
    ASSERT_TRUE(progress.Save());
    ASSERT_EQ(Run(), 0);
    PersistentData<UserDataDal> saved = SaveFile();
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.Data(), progress.Data());
}

}  // namespace
}  // namespace mm::game
