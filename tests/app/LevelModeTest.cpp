#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// The real executable started in the level mode headless, the bot playing the runs and the menu
// driver answering the menus, from the goal intro to the judgement of a session at least; on a
// fixed seed, so that every run of the test plays the same sessions.
TEST(LevelModeTest, TheBotAndTheMenuDriverPlayALevelToItsJudgement) {
    test::TemporaryDirectory folder;
    const auto stats = folder.Path() / "stats.json";
    const std::string command =
        std::string("ASAN_OPTIONS=detect_leaks=0 ") + MM_EXECUTABLE +
        " --headless --scene Play --level 0:0 --autoplay --seed 1 --data-dir '" +
        (folder.Path() / "data").string() + "' --game-seconds 300 --seconds 330 --stats-json '" +
        stats.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(stats);
    const nlohmann::json sessions = nlohmann::json::parse(in).at("sessions");
    ASSERT_FALSE(sessions.empty());
    for (const auto& session : sessions) {
        const auto runs = session.at("runs").get<std::vector<int>>();
        const bool extraRun = session.at("extraRun");
        ASSERT_EQ(runs.size(), extraRun ? 4u : 3u) << session;
        const int total = session.at("total");
        const int sum = std::accumulate(runs.begin(), runs.end(), 0);
        EXPECT_EQ(total, extraRun ? sum - *std::min_element(runs.begin(), runs.end()) : sum)
            << session;
        EXPECT_EQ(session.at("target"), 150) << session;
        EXPECT_EQ(session.at("passed"), total >= 150) << session;
        EXPECT_GE(session.at("continues").get<int>(), 0) << session;
    }
    for (std::size_t i = 0; i + 1 < sessions.size(); ++i) {
        EXPECT_FALSE(sessions[i].at("passed")) << "a passed level is not played again";
    }
}

}  // namespace
}  // namespace mm
