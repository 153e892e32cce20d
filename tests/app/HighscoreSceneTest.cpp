#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// The real executable started in the highscore scene on a new player's data, headless: the bot
// follows the tutorial and plays, the menu driver watches the rewarded advert, takes the result
// and starts the next run after its advert. On this seed the bot's first run collects 29 cheeses
// and lasts twice the 30 s it starts with.
TEST(HighscoreSceneTest, TheBotPlaysRunAfterRunEarningTimeByCollecting) {
    test::TemporaryDirectory folder;
    const auto stats = folder.Path() / "stats.json";
    const auto log = folder.Path() / "log.txt";
    const std::string command =
        std::string("ASAN_OPTIONS=detect_leaks=0 ") + MM_EXECUTABLE +
        " --headless --scene Highscore --autoplay --seed 2 --game-seconds 150" + " --data-dir '" +
        (folder.Path() / "data").string() + "' --stats-json '" + stats.string() + "' > '" +
        log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ostringstream output;
    output << std::ifstream(log).rdbuf();
    EXPECT_EQ(output.str().find("[exception]"), std::string::npos) << output.str();
    EXPECT_EQ(output.str().find("[error]"), std::string::npos) << output.str();

    const nlohmann::json runs = nlohmann::json::parse(std::ifstream(stats)).at("runs");
    ASSERT_GE(runs.size(), 2u) << runs;
    EXPECT_GT(runs.front().at("gameSeconds").get<float>(), 31) << "collecting added time";
}

}  // namespace
}  // namespace mm
