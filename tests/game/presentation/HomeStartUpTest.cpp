#include <gtest/gtest.h>

#include "game/application/PrivacySettings.h"
#include "game/presentation/HomeMenu.h"
#include "game/presentation/LevelsMenu.h"
#include "game/presentation/UiHome.h"
#include "tests/game/presentation/HomeScene.h"

namespace mm::game {
namespace {

using HomeStartUpTest = test::HomeScene;

bool AdsStarted() {
    return PlatformServices::Instance().Ads().IsInitialized();
}

// A first start where the consent rules apply: the language is ready before anything waits on
// it, the consent pop-up asks in it, and neither the adverts nor analytics nor a menu start
// before the player has accepted.
TEST_F(HomeStartUpTest, AFirstStartAsksForConsentInThePlayersLanguageBeforeAnythingElseStarts) {
    language = "de";
    Start();
    ASSERT_TRUE(RunUntil([] { return Consent().IsShown(); }));
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(TextAt("PopUps/ConsentPopUp/Panel/Caption"), "Willkommen bei Maze Mouse!");
    EXPECT_EQ(TextAt("PopUps/ConsentPopUp/Panel/Accept/Label"), "AKZEPTIEREN");

    Step(5 * 64);
    EXPECT_TRUE(Consent().IsShown()) << "only the button closes it";
    EXPECT_FALSE(AdsStarted());
    EXPECT_FALSE(PlatformServices::Instance().Analytics().Initialized());
    EXPECT_FALSE(Shows<HomeMenu>()) << "no menu is shown meanwhile";

    Click<Button>("PopUps/ConsentPopUp/Panel/Accept");
    EXPECT_TRUE(PrivacySettings::TermsAccepted()) << "stored before the pop-up starts closing";
    EXPECT_TRUE(Consent().IsShown());
    ASSERT_TRUE(WaitFor<HomeMenu>());
    EXPECT_TRUE(PlatformServices::Instance().Analytics().Initialized());
    EXPECT_TRUE(RunUntil(AdsStarted));

    Restart();
    ASSERT_TRUE(WaitFor<HomeMenu>());
    EXPECT_FALSE(Consent().IsShown()) << "accepted terms are not asked again";
}

// Outside the region of the consent rules nothing is asked; a development build always asks.
TEST_F(HomeStartUpTest, ConsentIsAskedWhereTheRulesApplyAndAlwaysInADevelopmentBuild) {
    const struct {
        bool region;
        bool development;
        bool asked;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.region << c.development);
        consentRegion = c.region;
        development = c.development;
        Restart();
        ASSERT_TRUE(RunUntil([this] { return Consent().IsShown() || Shows<HomeMenu>(); }));
        EXPECT_EQ(Consent().IsShown(), c.asked);
    }
}

// A start-up advert that never becomes ready delays the menus by at most 3 seconds; with the
// default (no start-up advert) they come at once.
TEST_F(HomeStartUpTest, TheStartUpAdvertIsAwaitedForAtMostThreeSeconds) {
    consentRegion = false;
    const struct {
        const char* settings;
        double least;
        double most;
    } cases[] = {{R"({"AdSdk.LoadFails": true})", 0, 1},
                 {R"({"AdSdk.LoadFails": true, "StartupAd": "Video"})", 2.9, 3.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteRemoteConfig(c.settings);
        Restart();
        const double start = Now();
        ASSERT_TRUE(WaitFor<HomeMenu>());
        EXPECT_GE(Now() - start, c.least);
        EXPECT_LE(Now() - start, c.most);
    }
}

// Back from a level (a current level is set) the levels menu comes first; once the play scene
// has cleared it, the home menu.
TEST_F(HomeStartUpTest, ThePlayerComingBackFromALevelSeesTheLevelsMenuFirst) {
    consentRegion = false;
    Start();
    ASSERT_TRUE(WaitFor<HomeMenu>());
    ApplicationModel::SetCurrentLevel(ApplicationModel::UserData().Stages()[0]->Levels()[0]);
    (void)SceneManager::Current().LoadSceneAsync("Home");
    Step(2);
    ASSERT_TRUE(WaitFor<LevelsMenu>());

    ApplicationModel::SetCurrentLevel(nullptr);
    (void)SceneManager::Current().LoadSceneAsync("Home");
    Step(2);
    EXPECT_TRUE(WaitFor<HomeMenu>());
}

}  // namespace
}  // namespace mm::game
