#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/LeaderboardService.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/SocialHelper.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/HomeMenu.h"
#include "game/presentation/LeaderboardView.h"
#include "tests/game/presentation/HomeScene.h"

namespace mm::game {
namespace {

// The ranking button of the home scene, outside the consent region.
class HomeRankingsTest : public test::HomeScene {
protected:
    static constexpr const char* Rows = "LeaderboardView/Screen/Rows/";

    void StartAtHome() {
        consentRegion = false;
        Restart();
        ASSERT_TRUE(WaitFor<HomeMenu>());
    }
    static void Rankings() { Click<Button>("ActionBar/ActionBar/Options/Ranking"); }
    static LeaderboardView& View() { return Get<LeaderboardView>("LeaderboardView"); }
    static ILeaderboardService& Service() { return PlatformServices::Instance().Leaderboard(); }
};

// While signed out (here the games services cannot run at all), the in-game highscore menu
// shows the best score in green.
TEST_F(HomeRankingsTest, SignedOutTheHighscoreMenuShowsTheBestScore) {
    game::PersistentData<game::UserDataDal> file(DataPath() / UserDataProxy::FileName, true,
                                                 std::string(DeviceId));
    file.Data().Hs = 1234;
    file.Data().S = {StageDal{"Forrest", {0}}};
    ASSERT_TRUE(file.Save());
    std::filesystem::create_directories(DataPath() / LeaderboardService::FileName);
    StartAtHome();
    ASSERT_FALSE(SocialHelper::IsAuthenticated());

    Rankings();
    ASSERT_TRUE(WaitFor<HighscoreMenu>());
    const Text& result = Get<Text>("Home/Menus/HighscoreMenu/Panel/Result");
    EXPECT_EQ(result.GetText(), "1234");
    EXPECT_EQ(result.GetColor(), Colors::Green);

    ActionBar::Buttons().OnReturn();
    EXPECT_TRUE(WaitFor<HomeMenu>()) << "back to the menu it came from";
}

// Signed in, the service's own screen opens over the game: the scores with the player's line
// highlighted; the menu stays, and the screen's button closes it.
TEST_F(HomeRankingsTest, SignedInTheServicesLeaderboardScreenOpensOverTheMenu) {
    StartAtHome();
    ASSERT_TRUE(SocialHelper::IsAuthenticated());
    SocialHelper::ReportScore(700, nullptr);
    Step();

    Rankings();
    EXPECT_TRUE(Service().LeaderboardUiShown());
    ASSERT_TRUE(RunUntil([] { return Find(std::string(Rows) + "Row1")->ActiveSelf(); }));
    EXPECT_TRUE(View().IsShown());
    EXPECT_EQ(TextAt(std::string(Rows) + "Row1/Score"), "700");
    EXPECT_EQ(TextAt(std::string(Rows) + "Row1/Name"), Service().LocalUser().userName);
    EXPECT_EQ(Get<Image>(std::string(Rows) + "Row1").GetColor(), LeaderboardView::Highlight);
    EXPECT_FALSE(Find(std::string(Rows) + "Row2")->ActiveSelf());
    EXPECT_FALSE(Find("LeaderboardView/Screen/Empty")->ActiveSelf());
    EXPECT_TRUE(Shows<HomeMenu>());

    Click<Button>("LeaderboardView/Screen/Close");
    EXPECT_FALSE(Service().LeaderboardUiShown());
    EXPECT_FALSE(View().IsShown());
}

}  // namespace
}  // namespace mm::game
