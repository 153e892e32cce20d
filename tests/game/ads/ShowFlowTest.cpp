#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FullScreenAd.h"
#include "game/ads/Ad.h"
#include "game/ads/AdManager.h"
#include "game/ads/Mediation.h"
#include "game/application/PrivacySettings.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/ads/AdsFixture.h"

namespace mm::game {
namespace {

// Frames of the 1/64 s loop from one look of the show flow at the result to the next: its
// 0.2 s of real time end at the first frame at or after them.
constexpr int PollFrames = 13;

class AdFlowTest : public test::AdsFixture {
protected:
    // The SDK initialised, both full-screen adverts loaded and the music faded in.
    void StartLoaded(const std::string& remoteConfig = "{}") {
        WriteRemoteConfig(remoteConfig);
        Start();
        (void)Mediation::PlacementProviders();
        RunUntil(
            [this] {
                return AdManager::IsReady("Interstitial") && AdManager::IsReady("Rewarded") &&
                       Music().Volume() == 1;
            },
            15);
    }

    // Starts the show flow of the placement on the host; its handler writes `result`.
    void Show(const std::string& placement) {
        result.clear();
        FrameTask show = AdManager::Show(
            placement, [this] { result = "finished"; }, [this] { result = "skipped"; },
            [this] { result = "failed"; });
        ASSERT_FALSE(show.IsEmpty());
        host->StartFrameTask(std::move(show));
    }

    static FullScreenAd& Advert(const std::string& placement) {
        return placement == "Rewarded" ? Ads().Rewarded() : Ads().Interstitial();
    }

    // Runs until the flow has asked the SDK to show: the frame of its first poll's start.
    void RunUntilAsked(const std::string& placement) {
        RunUntil([&] { return Advert(placement).IsBusy(); });
    }

    void RunUntilResult(double seconds = 10) {
        RunUntil([this] { return !result.empty(); }, seconds);
    }

    test::LogRecorder log;
    std::string result;
};

// One showing: what the SDK is set to do once loaded, and when the player closes the advert
// after it opened (not at all for a negative time).
struct Showing {
    const char* name;
    std::string placement;
    std::function<void(AdSdkSettings&)> settings;
    double closeAfter;
    std::string result;
    std::string logged;
    bool readyAgain;
};

void PrintTo(const Showing& showing, std::ostream* out) {
    *out << showing.name;
}

class ShowFlowTest : public AdFlowTest, public ::testing::WithParamInterface<Showing> {};

TEST_P(ShowFlowTest, EndsThroughItsHandlerLoadsAgainAndFadesTheMusicBackIn) {
    const Showing& c = GetParam();
    StartLoaded();
    c.settings(Ads().Settings());
    ASSERT_FLOAT_EQ(Music().Volume(), 1);
    Show(c.placement);
    if (c.closeAfter >= 0) {
        RunUntil([&] { return Advert(c.placement).IsShowing(); });
        EXPECT_EQ(Music().Volume(), 0) << "faded out before the advert";
        runner.RunFor(c.closeAfter);
        Advert(c.placement).Close();
    }
    RunUntilResult(70);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(log.Contains(LogKind::Info, c.logged)) << c.logged;

    runner.RunFor(12);
    EXPECT_FLOAT_EQ(Music().Volume(), 1) << "the music comes back";
    EXPECT_EQ(AdManager::IsReady(c.placement), c.readyAgain);
}

const auto Defaults = [](AdSdkSettings&) {};

INSTANTIATE_TEST_SUITE_P(
    EveryResult, ShowFlowTest,
    ::testing::Values(
        Showing{"InterstitialClosed", "Interstitial", Defaults, 1, "skipped",
                "RelayAd: Interstitial: Skipped", true},
        Showing{"VideoClosed", "Video", Defaults, 1, "skipped", "RelayAd: Interstitial: Skipped",
                true},
        Showing{"RewardedWatched", "Rewarded", Defaults, 6, "finished",
                "RelayAd: Rewarded: Finished", true},
        Showing{"RewardedClosedEarly", "Rewarded", Defaults, 4.5, "skipped",
                "RelayAd: Rewarded: Skipped", true},
        Showing{"OpenFails", "Rewarded", [](AdSdkSettings& s) { s.OpenFails = true; }, -1, "failed",
                "RelayAd: Rewarded: failed, the advert could not be opened (AdSdk.OpenFails)",
                true},
        // The reload after "Closed" fails before the flow's next look: the later event decides.
        Showing{"ReloadFailsWhileShowing", "Interstitial",
                [](AdSdkSettings& s) {
                    s.LoadSeconds = 0;
                    s.LoadFails = true;
                },
                1, "failed", "RelayAd: Interstitial: failed, no advert to show (AdSdk.LoadFails)",
                false},
        Showing{"NeverAnswers", "Video", [](AdSdkSettings& s) { s.NeverAnswers = true; }, -1,
                "failed", "RelayAd: Interstitial: Timeout 60", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFlowTest, ARewardKeepsAShowingFinishedWhateverFollowsWithinAPoll) {
    struct Case {
        AdSdkSettings::RewardOrder order;
        float gap;
        const char* result;
    };
    // The player closes the advert right after a look of the flow; the next look comes 0.2 s
    // later. A reward read first stays; "Closed" first loses a reward that comes after that look.
    const Case cases[] = {
        {AdSdkSettings::RewardOrder::RewardThenClosed, 0.1f, "finished"},
        {AdSdkSettings::RewardOrder::RewardThenClosed, 0.3f, "finished"},
        {AdSdkSettings::RewardOrder::ClosedThenReward, 0.1f, "finished"},
        {AdSdkSettings::RewardOrder::ClosedThenReward, 0.3f, "skipped"},
    };
    StartLoaded();
    for (const Case& c : cases) {
        Ads().Settings().Order = c.order;
        Ads().Settings().RewardGapSeconds = c.gap;
        RunUntil([] { return AdManager::IsReady("Rewarded"); });
        Show("Rewarded");
        RunUntilAsked("Rewarded");
        runner.Step(PollFrames * 25);  // 5.08 s: played through
        Ads().Rewarded().Close();
        RunUntilResult();
        EXPECT_EQ(result, c.result) << "gap " << c.gap;
    }
}

TEST_F(AdFlowTest, BothInterstitialPlacementsShowTheOneInterstitial) {
    StartLoaded();
    ASSERT_TRUE(AdManager::IsReady("Video"));
    Show("Interstitial");
    RunUntil([] { return Ads().Interstitial().IsShowing(); });
    EXPECT_FALSE(AdManager::IsReady("Video"));
    Ads().Interstitial().Close();
    RunUntilResult();
    EXPECT_FALSE(AdManager::IsReady("Interstitial"));
    EXPECT_FALSE(AdManager::IsReady("Video"));
    RunUntil([] { return AdManager::IsReady("Video"); }, Ads().Settings().LoadSeconds + 0.1);
    EXPECT_TRUE(AdManager::IsReady("Interstitial"));
    Show("Video");
    RunUntil([] { return Ads().Interstitial().IsShowing(); });
}

TEST_F(AdFlowTest, TheTimeOutCountsRealTimeWhileTheAdvertHoldsTheGameClock) {
    StartLoaded();
    Show("Interstitial");
    RunUntilAsked("Interstitial");
    const double asked = Time::RealtimeSinceStartupAsDouble();
    runner.Step();
    ASSERT_TRUE(Ads().Interstitial().IsShowing());
    runner.Step();
    EXPECT_TRUE(Time::IsGameClockHeld());
    const double gameTime = Time::GameTimeAsDouble();

    RunUntilResult(61);
    EXPECT_EQ(result, "failed");
    const double waited = Time::RealtimeSinceStartupAsDouble() - asked;
    EXPECT_GE(waited, 60.0);
    EXPECT_LT(waited, 60.0 + Ad::PollSeconds + FrameSeconds);
    EXPECT_TRUE(log.Contains(LogKind::Info, "RelayAd: Interstitial: Timeout 60"));
    EXPECT_EQ(Time::GameTimeAsDouble(), gameTime) << "the run waits under the advert";

    Ads().Interstitial().Close();
    runner.Step(2);
    EXPECT_FALSE(Time::IsGameClockHeld());
    EXPECT_GT(Time::GameTimeAsDouble(), gameTime);
}

TEST_F(AdFlowTest, TheSdkStartsOnceWithThePlayersConsent) {
    Start();
    PrivacySettings::SetAdsConsent(true);
    (void)Mediation::PlacementProviders();
    (void)Mediation::CreatePlacementProviders();  // more advert objects: no second start
    runner.RunFor(1);
    EXPECT_FALSE(Ads().OwnPrivacyDialog());
    EXPECT_TRUE(Ads().GdprConsent());
    EXPECT_FALSE(Ads().Coppa());
    EXPECT_FALSE(Ads().Ccpa());
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const auto& e) { return e.message == "RelayAd: 4.8.10"; }),
              1);
}

}  // namespace
}  // namespace mm::game
