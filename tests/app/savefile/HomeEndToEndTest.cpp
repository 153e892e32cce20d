#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/StoredSettings.h"
#include "game/application/PersistentData.h"
#include "game/application/UserDataDal.h"
#include "tests/app/VendorList.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

constexpr const char* DeviceId = "end-to-end";
// A seed on which the bot passes level 1 in its first session and its highscore run is short;
// the same script played with --headless over seeds shows which do.
constexpr int Seed = 163;

// A player's touches: each waits for its button to show and take a tap, then a moment more. The
// tutorial's hints come a second apart once answered; keys answer them, since a finger beside
// the bot's would make a two-finger touch, which no swipe is. Times move on by every wait, so
// the whole game is bounded by the timeouts.
constexpr const char* Touches = R"(# the consent, then level 1 from the levels menu
0.5 tap-on ConsentPopUp/Panel/Accept 20
1 tap-on HomeMenu/Panel/Play
1.5 tap-on Items/1
2 wait Help 30
2.1 key left
3.25 key right
4.4 key up
# a run lasts at most half a minute of its clock, the first one the tutorial more
5 tap-on Continue 60
5.5 tap-on Continue 60
6 tap-on Completed 60
# home, and a highscore run: its best is reported and opens the leaderboard
6.5 tap-on Back/Return 20
7 tap-on HomeMenu/Panel/Run 20
7.5 wait Rows/Row1 120
7.75 quit
)";

// The real executable in a window under Xvfb, started as a player starts it for the first time
// (a fresh data directory, inside the region of the consent rules), steered by touches that
// follow the screens and, in the runs, by the bot; the clock steps 1/60 s a frame, so the script
// meets the same screens on a loaded machine. Adverts never load, so no advert stands between the
// screens. A small window at the low quality keeps the drawing cheap; frames that small are drawn
// sooner on the game's own thread than handed to the software renderer's threads.
TEST(HomeEndToEndTest, AFirstStartPlaysLevelOneAndAHighscoreRunToTheLeaderboard) {
    test::TemporaryDirectory folder;
    const std::filesystem::path data = folder.Path() / "data";
    const test::VendorList vendorList(true);
    vendorList.WriteRemoteConfig(data, R"("AdSdk.LoadFails": true)");
    const std::filesystem::path script = folder.Path() / "touches.txt";
    std::ofstream(script) << Touches;

    const std::filesystem::path shot = folder.Path() / "leaderboard.png";
    const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
    const std::string command =
        std::string(
            "ASAN_OPTIONS=detect_leaks=0 MESA_GL_VERSION_OVERRIDE=3.3 "
            "MESA_GLSL_VERSION_OVERRIDE=330 LP_NUM_THREADS=0 ") +
        (xvfb ? "xvfb-run -a -s '-screen 0 1280x1024x24' " : "SDL_VIDEODRIVER=offscreen ") +
        MM_EXECUTABLE + " --window 240x320 --quality Low --simulated-clock --autoplay --seed " +
        std::to_string(Seed) + " --data-dir '" + data.string() + "' --device-id " + DeviceId +
        " --input-script '" + script.string() + "' --screenshot '" + shot.string() + "' > '" +
        (folder.Path() / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outputFile(folder.Path() / "output.txt");
    const std::string output((std::istreambuf_iterator<char>(outputFile)), {});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << output;

    std::ifstream logFile(data / "Player.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_EQ(log.find("[exception]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

    PersistentData<UserDataDal> saved(data / "local.dat", true, DeviceId);
    ASSERT_TRUE(saved.Load());
    ASSERT_FALSE(saved.Data().S.empty());
    ASSERT_FALSE(saved.Data().S[0].Ls.empty());
    EXPECT_GT(saved.Data().S[0].Ls[0], 0) << "level 1's session was judged and its score kept";
    EXPECT_EQ(saved.Data().S[0].Ls.size(), 2u) << "passing level 1 opened level 2";
    EXPECT_GT(saved.Data().Hs, 0) << "the highscore run's score is the best";

    StoredSettings settings(data / "settings.sqlite");
    EXPECT_EQ(settings.GetInt("GDPR_Terms", 0), 2) << "the terms were accepted";
    EXPECT_GE(settings.GetInt("SessionCount", 0), 1);
    EXPECT_EQ(settings.GetInt("HighscoreCount", 0), 1);

    // The last frame shows the leaderboard screen over the highscore menu: the player's line
    // first, highlighted in yellow, in the upper half of the screen.
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    const auto highlighted = [&](int row) {
        const unsigned char* pixel = pixels + 3 * (row * width + width / 2);
        return std::abs(pixel[0] - 255) <= 12 && std::abs(pixel[1] - 230) <= 12 &&
               std::abs(pixel[2] - 70) <= 12;
    };
    bool found = false;
    for (int row = 0; row < height / 2 && !found; ++row) {
        found = highlighted(row);
    }
    EXPECT_TRUE(found) << "no highlighted line on the leaderboard";
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace mm::game
