#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// The real executable playing runs of the sandbox scene headless, steered by its bot.
class RunSandboxTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) const {
        const std::string command =
            std::string(MM_EXECUTABLE) + " --headless --scene RunSandbox --autoplay --data-dir " +
            (_folder / "data").string() + " " + arguments + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Its own folder: the same test may run in another build tree at the same time.
    test::TemporaryDirectory _directory;
    const std::filesystem::path& _folder = _directory.Path();
};

TEST_F(RunSandboxTest, BotPlaysTenSecondsHeadless) {
    EXPECT_EQ(Run("--frames 600"), 0);
}

// Long enough for runs to end and restart: each run ends one of the three ways and moves, and
// the scene holds about as many objects at the end as after the first minute (the boxes alive
// and the coins left in them vary; a leak grows with every box), and exactly as many outside the
// labyrinth.
TEST_F(RunSandboxTest, SimulatedRunsEndAndLeaveNoObjectsBehind) {
    const std::string stats = (_folder / "stats.json").string();
    ASSERT_EQ(Run("--game-seconds 100 --stats-json " + stats), 0);
    std::ifstream in(stats);
    const nlohmann::json figures = nlohmann::json::parse(in);
    ASSERT_GE(figures.at("runs").size(), 2u);
    const std::set<std::string> endings = {"trap", "hits", "timeout"};
    for (const auto& run : figures.at("runs")) {
        EXPECT_TRUE(endings.contains(run.at("end").get<std::string>())) << run;
        EXPECT_GT(run.at("distance").get<float>(), 0) << run;
        EXPECT_GT(run.at("gameSeconds").get<float>(), 0) << run;
    }
    EXPECT_GE(figures.at("gameSeconds").get<double>(), 100);
    const int afterFirstMinute = figures.at("objectsAlive").at("afterFirstMinute");
    EXPECT_GT(afterFirstMinute, 0);
    EXPECT_NEAR(figures.at("objectsAlive").at("end").get<int>(), afterFirstMinute,
                afterFirstMinute / 2);
    EXPECT_GT(figures.at("boxesAliveMax").get<int>(), 0);
    const auto& outside = figures.at("objectsOutsideLabyrinth");
    EXPECT_GT(outside.at("afterFirstMinute").get<int>(), 0);
    EXPECT_EQ(outside.at("end"), outside.at("afterFirstMinute"));
}

}  // namespace
}  // namespace mm
