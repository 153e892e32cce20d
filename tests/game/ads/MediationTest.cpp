/*
 * Checks how the placement text becomes weighted lists of advert providers, and how the banner
 * loop and the waiting calls use them over time. Parsing is tested on text given directly, the
 * rest through the fixture's SDK, whose failures are switched on by remote configuration or live
 * settings. Timing tests advance the runner's clock and compare recorded real times, in one case
 * with a fake banner installed in place of the built-in providers. Settings that affect start-up
 * have to be written before the services are started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdManager.h"
#include "game/ads/AdMediation.h"
#include "game/ads/IBannerAd.h"
#include "game/ads/Mediation.h"
#include "game/ads/Placement.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/ads/AdsFixture.h"

namespace mm::game {
namespace {

using MediationTest = test::AdsFixture;

// A banner whose readiness the test sets, noting when it is asked and what is done with it.
class FakeBanner final : public IBannerAd {
public:
    // The list of checks is mutable because asking for readiness is a const call, yet the times of
    // the calls are what the loop test measures.
    bool IsReady() const override {
        checks.push_back(Time::RealtimeSinceStartupAsDouble());
        return ready;
    }
    // The callbacks are dropped: the banner loop is judged by the times of its calls alone.
    FrameTask Show(Callback, Callback, Callback) override {
        shows.push_back(Time::RealtimeSinceStartupAsDouble());
        return Nothing();
    }
    void Destroy() override { destroys.push_back(Time::RealtimeSinceStartupAsDouble()); }

    bool ready = false;
    mutable std::vector<double> checks;
    std::vector<double> shows;
    std::vector<double> destroys;

private:
    // A coroutine without a wait gives the caller a real task that has nothing left to do.
    static FrameTask Nothing() { co_return; }
};

TEST_F(MediationTest, TheBuiltInTextServesEachPlacementByRelayAds) {
    Start();
    const Mediation::PlacementLookup& placements = Mediation::Placements();
    ASSERT_EQ(placements.size(), 4u);
    for (const char* placement : Mediation::PlacementNames) {
        ASSERT_EQ(placements.at(placement).size(), 1u) << placement;
        EXPECT_EQ(placements.at(placement)[0].Data, "RelayAds");
        EXPECT_EQ(placements.at(placement)[0].Weight, 1);
        // The lookup returns a pointer that is null for an unknown name, so it is dereferenced
        // only for the known placements.
        ASSERT_EQ(Mediation::GetProviders(placement)->size(), 1u);
        EXPECT_NE((*Mediation::GetProviders(placement))[0].Data, nullptr);
    }
    EXPECT_NE((*Mediation::GetProviders("Interstitial"))[0].Data,
              (*Mediation::GetProviders("Video"))[0].Data)
        << "each placement has an advert object of its own";
    // Unknown and empty names are answered with null or false and do not throw, so callers may
    // pass a name without checking it first.
    EXPECT_EQ(Mediation::GetProviders("Popup"), nullptr);
    EXPECT_EQ(Mediation::GetPlacement("Popup"), nullptr);
    EXPECT_FALSE(AdManager::IsReady("Popup"));
    EXPECT_FALSE(AdManager::IsReady(""));
}

TEST_F(MediationTest, PlacementsAreSortedByWeightAndUnknownNetworksMakeNoAdvert) {
    Start();
    test::LogRecorder log;
    // Video appears with weights 1, 3 and 1, which sorts to RelayAds, Other, Third. Banner has
    // weight 0 and must drop out when the providers are made.
    const std::string text =
        R"({"networks":[{"network":"Other","placements":[{"n":"Video","w":1},{"n":"Banner","w":0}]},)"
        R"({"network":"RelayAds","placements":[{"n":"Video","w":3}]},)"
        R"({"network":"Third","placements":[{"n":"Video","w":1}]}]})";
    const Mediation::PlacementLookup placements = Mediation::CreatePlacements(text);
    EXPECT_TRUE(log.Contains(LogKind::Info, "AdMediation: " + text));
    ASSERT_EQ(placements.at("Video").size(), 3u);
    EXPECT_EQ(placements.at("Video")[0].Data, "RelayAds");
    EXPECT_EQ(placements.at("Video")[1].Data, "Other");  // ties keep the text's order
    EXPECT_EQ(placements.at("Video")[2].Data, "Third");

    const Mediation::Providers video = Mediation::CreateProviders("Video", placements);
    ASSERT_EQ(video.size(), 3u);
    EXPECT_NE(video[0].Data, nullptr);
    EXPECT_EQ(video[0].Weight, 3);
    // An unknown network keeps its place in the list with a null advert, so users of the list have
    // to allow for null data. Weight 0, by contrast, removes the entry entirely.
    EXPECT_EQ(video[1].Data, nullptr) << "a network the factories do not know";
    EXPECT_FALSE(Mediation::IsReady(video[1]));
    EXPECT_TRUE(Mediation::CreateProviders("Banner", placements).empty()) << "weight 0";
    // Here the network is known and the placement is not; both must match for an advert to be
    // made.
    EXPECT_EQ(Placement::CreatePlacement(AdMediation::Instance(), "RelayAds", "Popup"), nullptr);
}

TEST_F(MediationTest, ADevelopmentBuildMakesNoAdvertAndShowsNothing) {
    // Set before the start, because the providers are chosen according to this flag.
    Application::SetDevelopmentBuild(true);
    test::LogRecorder log;
    Start();
    EXPECT_FALSE(AdManager::Enabled());
    AdManager::Initialize();
    for (const char* placement : Mediation::PlacementNames) {
        ASSERT_EQ(Mediation::GetProviders(placement)->size(), 1u);
        EXPECT_EQ((*Mediation::GetProviders(placement))[0].Data, nullptr);
        EXPECT_FALSE(AdManager::IsReady(placement));
        EXPECT_EQ(Mediation::GetPlacement(placement), nullptr);
    }
    bool called = false;
    // An empty task means there is nothing to run, so none of the three handlers may be called
    // later either.
    EXPECT_TRUE(
        AdManager::Show(
            "Rewarded", [&] { called = true; }, [&] { called = true; }, [&] { called = true; })
            .IsEmpty());
    const auto waited = StartTracked(AdManager::WaitOnPlacement("Rewarded", 3));
    // The wait is over before a single frame has run: with adverts disabled it does not use up its
    // 3 seconds.
    EXPECT_TRUE(*waited);
    // Longer than one 30 second round of the banner loop, so a loop started by mistake would have
    // time to act.
    runner.RunFor(40);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_FALSE(log.Contains(LogKind::Info, "RelayAd: 4.8.10"));
}

TEST_F(MediationTest, WhenTheSdkFailsToStartOnlyTheBannerObjectIsReady) {
    WriteRemoteConfig(R"({"AdSdk.InitializeFails": true})");
    test::LogRecorder log;
    Start();
    AdManager::Initialize();
    // Gives the banner loop two full rounds of 30 seconds in which to put something up.
    runner.RunFor(65);
    EXPECT_TRUE(log.Contains(LogKind::Info,
                             "RelayAd: Initialize error: initialisation refused "
                             "(AdSdk.InitializeFails)"));
    EXPECT_FALSE(AdManager::IsReady("Interstitial"));
    EXPECT_FALSE(AdManager::IsReady("Video"));
    EXPECT_FALSE(AdManager::IsReady("Rewarded"));
    // Readiness of the banner says only that its object exists. With the SDK not started, the loop
    // can choose it and still nothing becomes visible.
    EXPECT_TRUE(AdManager::IsReady("Banner"));
    EXPECT_EQ(Ads().VisibleBanner(), nullptr);
}

TEST_F(MediationTest, TheBannerLoopPutsAFreshBannerUpEvery30Seconds) {
    Start();
    int loads = 0;
    Ads().OnEvent(AdFormat::Banner).AddListener([&](AdEvent event, const AdError&) {
        // The comparison adds 1 for a finished load and 0 for other events.
        loads += event == AdEvent::Loaded;
    });
    AdManager::Initialize();
    AdManager::Initialize();  // one loop only
    RunUntil([&] { return Ads().VisibleBanner() != nullptr; }, 3);
    EXPECT_EQ(loads, 1);
    runner.RunFor(29);
    EXPECT_EQ(loads, 1);
    // Loads therefore finish at about 2, 32 and 62 seconds. A second loop from the repeated
    // Initialize would push the count above three.
    runner.RunFor(34);  // replaced at 30 and 60 s, each view loading for 2 s
    EXPECT_EQ(loads, 3);
    EXPECT_NE(Ads().VisibleBanner(), nullptr);
}

TEST_F(MediationTest, WithoutABannerTheLoopLooksTwiceASecondAndTriesAgainAfter30Seconds) {
    Start();
    auto banner = std::make_shared<FakeBanner>();
    // The test keeps its own share of the banner, so it can change readiness and read the records
    // while the loop uses it.
    Mediation::UsePlacementProviders({{"Banner", {{banner, 1}}}});
    const double start = Time::RealtimeSinceStartupAsDouble();
    Mediation::ShowBanner();
    runner.RunFor(31);
    // The choice at 0 s, then a look every 0.5 s until 29.5 s; the next choice at 30 s.
    ASSERT_GE(banner->checks.size(), 63u);
    EXPECT_EQ(banner->checks[0], start);
    EXPECT_EQ(banner->checks[1], start);
    // Look i comes at (i - 1) * 0.5 seconds: index 2 at 0.5 and index 60 at 29.5. Half a second is
    // a whole number of frames, so the times compare exactly.
    for (std::size_t i = 2; i <= 60; ++i) {
        EXPECT_DOUBLE_EQ(banner->checks[i] - banner->checks[i - 1], 0.5) << i;
    }
    // Two checks at the same moment again: the new round's choice, followed at once by its first
    // look.
    EXPECT_DOUBLE_EQ(banner->checks[61] - start, 30);
    EXPECT_DOUBLE_EQ(banner->checks[62] - start, 30);

    runner.RunFor(9.2);  // 40.2 s
    // The look at 40.0 seconds has passed, so the change is noticed at 40.5, in the middle of the
    // second round.
    banner->ready = true;
    runner.RunFor(0.5);
    ASSERT_EQ(banner->shows.size(), 1u);
    EXPECT_DOUBLE_EQ(banner->shows[0] - start, 40.5);
    // The 30 seconds count from the showing and not from the start of the round: 40.5 + 30 = 70.5.
    // The banner is still ready, so it is shown again straight after its removal.
    runner.RunFor(30.1);
    ASSERT_EQ(banner->destroys.size(), 1u);
    EXPECT_DOUBLE_EQ(banner->destroys[0] - start, 70.5);
    EXPECT_EQ(banner->shows.size(), 2u);
}

TEST_F(MediationTest, WaitOnPlacementWaitsAtMostItsSecondsThenShows) {
    WriteRemoteConfig(R"({"AdSdk.LoadFails": true})");
    Start();
    // An empty or unknown placement has nothing to wait for, so the task ends within the call that
    // starts it.
    EXPECT_TRUE(*StartTracked(AdManager::WaitOnPlacement("", 3)));
    EXPECT_TRUE(*StartTracked(AdManager::WaitOnPlacement("Startup", 3)));

    const auto gaveUp = StartTracked(AdManager::WaitOnPlacement("Rewarded", 3));
    runner.RunFor(2.9);
    EXPECT_FALSE(*gaveUp);
    runner.RunFor(0.2);
    EXPECT_TRUE(*gaveUp) << "six looks of 0.5 s, then one frame";
    EXPECT_EQ(Ads().FullScreen(), nullptr);

    // The setting is read live and a failed load is tried again by itself, so no explicit Load is
    // needed.
    Ads().Settings().LoadFails = false;
    RunUntil([] { return AdManager::IsReady("Rewarded"); }, 5);
    const auto shown = StartTracked(AdManager::WaitOnPlacement("Rewarded", 3));
    RunUntil([] { return Ads().FullScreen() != nullptr; }, 3);
    // With a ready advert the task covers the showing too, and is expected to end within a second
    // of the close.
    Ads().FullScreen()->Close();
    RunUntil([&] { return *shown; }, 1);
}

}  // namespace
}  // namespace mm::game
