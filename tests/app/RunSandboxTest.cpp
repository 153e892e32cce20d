#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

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

// Keeps the machine's cores busy for as long as it lives, as other work on a loaded machine does.
class BusyThreads {
public:
    explicit BusyThreads(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([](const std::stop_token& stop) {
                volatile std::uint64_t spin = 0;
                while (!stop.stop_requested()) {
                    spin = spin + 1;
                }
            });
        }
    }

private:
    std::vector<std::jthread> _threads;
};

nlohmann::json ReadFigures(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST_F(RunSandboxTest, BotPlaysTenSecondsHeadless) {
    EXPECT_EQ(Run("--seed 1 --frames 600"), 0);
}

// A run names the seed it drew from the device; that seed plays the same run again, figure for
// figure, on a machine whose cores are all busy: the game never looks at the wall clock. Ten game
// seconds are the warm-up and the first stretch of coins and obstacles.
TEST_F(RunSandboxTest, TheSeedOfARunPlaysItAgainUnderLoad) {
    const auto play = [this](const std::string& name, const std::string& seed) {
        const std::filesystem::path file = _folder / (name + ".json");
        std::filesystem::remove_all(_folder / "data");
        EXPECT_EQ(Run(seed + " --game-seconds 10 --stats-json " + file.string()), 0) << name;
        return ReadFigures(file);
    };
    const nlohmann::json first = play("first", "");
    const std::uint32_t seed = first.at("seed");
    ASSERT_FALSE(first.at("runOn").is_null()) << first;
    ASSERT_GT(first.at("runOn").at("distance").get<float>(), 0) << first;
    nlohmann::json again;
    {
        // Enough to fill a small machine's cores without stalling a large one's other work.
        const BusyThreads load(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
        again = play("again", "--seed " + std::to_string(seed));
    }
    EXPECT_EQ(again.at("seed"), seed);
    for (const char* figure :
         {"runs", "runOn", "boxesAliveMax", "objectsAlive", "objectsOutsideLabyrinth"}) {
        EXPECT_EQ(again.at(figure), first.at(figure)) << figure;
    }
}

// Long enough for runs to end and restart: each run ends one of the three ways and moves, and
// the scene holds about as many objects at the end as after the first minute (the boxes alive
// and the coins left in them vary; a leak grows with every box), and exactly as many outside the
// labyrinth.
TEST_F(RunSandboxTest, SimulatedRunsEndAndLeaveNoObjectsBehind) {
    const std::string stats = (_folder / "stats.json").string();
    ASSERT_EQ(Run("--seed 7 --game-seconds 100 --stats-json " + stats), 0);
    const nlohmann::json figures = ReadFigures(stats);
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
    // Runs started and boxes grew: every kind of frame was seen and timed.
    for (const char* kind : {"grow", "afterGrow", "runStart", "afterRunStart", "other"}) {
        EXPECT_GT(figures.at("worstFrameMs").at(kind).get<double>(), 0) << kind;
    }
    EXPECT_GT(figures.at("heapMb").at("end").get<double>(), 0);
    EXPECT_LE(figures.at("heapMb").at("end").get<double>(), figures.at("peakRssMb").get<double>());
}

}  // namespace
}  // namespace mm
