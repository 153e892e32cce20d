/*
 * Drives the advert SDK on a clock the tests advance by hand, and compares the events it sends
 * with the requests made. Start builds the SDK from `settings`, adds listeners that append to
 * `log` and `times`, and attaches a screen; Run then advances `now` and calls Update, so that
 * pending answers fall due. A test makes a request, runs up to or past its delay and reads the
 * log. Settings that must hold from the beginning are set before Start, later ones through
 * sdk->Settings().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AdSdk.h"
#include "engine/platform/RemoteConfig.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// The SDK on a stepped clock: 20 updates a second, every event written down with its time.
class AdSdkTest : public ::testing::Test {
protected:
    static constexpr double Step = 0.05;

    // Fixes the delays that the tests' Run calls are measured against: at 0.05 s an update,
    // initialising takes 10 updates, a load 20 and playing through 100.
    AdSdkTest() {
        settings.InitializeSeconds = 0.5;
        settings.LoadSeconds = 1;
        settings.PlaySeconds = 5;
    }

    // Can be called again within a test: it replaces the SDK, but leaves `now`, `log` and `times`
    // as they are. The listeners are added before any request is made, so no event is missed.
    void Start() {
        sdk = std::make_unique<AdSdk>(settings);
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            sdk->OnEvent(format).AddListener([this, format](AdEvent event, const AdError& error) {
                log.push_back(Name(format) + " " + std::string(AdEventName(event)) +
                              (error.Message.empty() ? "" : ": " + error.Message));
                times.push_back(now);
            });
        }
        sdk->OnInitialized().AddListener([this](bool success, const AdError& error) {
            log.push_back(success ? "initialized" : "initialize failed: " + error.Message);
            times.push_back(now);
        });
        sdk->AttachScreen();
        sdk->Update(now);
    }

    static std::string Name(AdFormat format) {
        return format == AdFormat::Banner         ? "banner"
               : format == AdFormat::Interstitial ? "interstitial"
                                                  : "rewarded";
    }

    void Run(double seconds) {
        // Repeated additions of 0.05 gather rounding errors; without the small slack a sum just
        // short of the end would cost one update too many. Run(0.5) is thus 10 updates and
        // Run(Step) exactly one.
        for (double end = now + seconds - 1e-9; now < end;) {
            now += Step;
            sdk->Update(now);
        }
    }

    // Initialised, with the rewarded advert loaded.
    void StartLoaded() {
        // The order matters, since a load asked for before initialisation is done fails. Both
        // full-screen formats are loaded, and the log is emptied at the end so that a test sees
        // only the events it causes itself.
        Start();
        sdk->Initialize();
        Run(0.5);
        sdk->Rewarded().Load();
        sdk->Interstitial().Load();
        Run(1);
        log.clear();
        times.clear();
    }

    AdSdkSettings settings;
    std::unique_ptr<AdSdk> sdk;
    double now = 0;
    std::vector<std::string> log;
    // Written together with `log`, so equal indexes belong to the same event as long as a test
    // clears both.
    std::vector<double> times;
};

TEST_F(AdSdkTest, EverythingArrivesThroughUpdateAfterItsDelay) {
    Start();
    sdk->Rewarded().Load();
    EXPECT_TRUE(log.empty());
    // The refusal is not reported from inside Load, only by the next update.
    Run(Step);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded LoadFailed: the SDK is not initialised"}));

    sdk->SetOwnPrivacyDialog(false);
    sdk->SetGdprConsent(true);
    sdk->Initialize();
    EXPECT_FALSE(sdk->IsInitialized());
    // Nine updates, one short of the delay; the tenth completes it. The load below is held to its
    // limit in the same way, with 19 updates and then the twentieth.
    Run(0.45);
    EXPECT_FALSE(sdk->IsInitialized());
    Run(Step);
    EXPECT_TRUE(sdk->IsInitialized());
    sdk->Rewarded().Load();
    sdk->Rewarded().Load();  // one load at a time
    Run(0.95);
    EXPECT_FALSE(sdk->Rewarded().IsLoaded());
    Run(Step);
    EXPECT_TRUE(sdk->Rewarded().IsLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded LoadFailed: the SDK is not initialised",
                                             "initialized", "rewarded Loaded"}));
}

TEST_F(AdSdkTest, ARewardedAdvertRewardsOnlyWhenPlayedThrough) {
    StartLoaded();
    sdk->Rewarded().Show();
    EXPECT_EQ(sdk->FullScreen(), nullptr);
    // Show only asks for the advert; it takes the screen in the next update, and opening it uses
    // up the load.
    Run(Step);
    ASSERT_EQ(sdk->FullScreen(), &sdk->Rewarded());
    EXPECT_FALSE(sdk->Rewarded().IsLoaded());
    Run(4.9);
    EXPECT_NEAR(sdk->Rewarded().SecondsLeft(), 0.1, 1e-6);
    sdk->Rewarded().Close();  // early: no reward
    EXPECT_EQ(sdk->FullScreen(), nullptr);
    // Runs well past the end of the playing time, so a reward that was merely late would show in
    // the log.
    Run(10);
    EXPECT_EQ(log,
              (std::vector<std::string>{"rewarded Opening", "rewarded Opened", "rewarded Closed"}));

    log.clear();
    sdk->Rewarded().Load();
    Run(1);
    sdk->Rewarded().Show();
    // One update to open the advert, then its full 5 seconds.
    Run(Step + 5);
    EXPECT_TRUE(sdk->Rewarded().HasPlayedThrough());
    sdk->Rewarded().Close();
    Run(Step);
    EXPECT_EQ(log,
              (std::vector<std::string>{"rewarded Loaded", "rewarded Opening", "rewarded Opened",
                                        "rewarded Reward", "rewarded Closed"}));
}

TEST_F(AdSdkTest, RewardAndClosedComeInTheSettingsOrderAndGap) {
    struct Case {
        AdSdkSettings::RewardOrder order;
        double gap;
        std::vector<std::string> events;  // after the player closes the advert
        double secondAfterFirst;
    };
    const Case cases[] = {
        {AdSdkSettings::RewardOrder::RewardThenClosed, 0.1, {"Reward", "Closed"}, 0.1},
        {AdSdkSettings::RewardOrder::RewardThenClosed, 0.3, {"Reward", "Closed"}, 0.3},
        {AdSdkSettings::RewardOrder::ClosedThenReward, 0.1, {"Closed", "Reward"}, 0.1},
        {AdSdkSettings::RewardOrder::ClosedThenReward, 0, {"Closed", "Reward"}, 0},
    };
    for (const Case& c : cases) {
        // Must be set before StartLoaded, which builds a new SDK from these settings for each
        // case.
        settings.Order = c.order;
        settings.RewardGapSeconds = static_cast<float>(c.gap);
        log.clear();
        times.clear();
        now = 0;
        StartLoaded();
        sdk->Rewarded().Show();
        // Long enough to play through, yet the log holds only Opening and Opened: with a gap set,
        // or with Closed first, the reward waits for Close.
        Run(6);
        EXPECT_EQ(log.size(), 2u) << "no reward while it plays in this order";
        sdk->Rewarded().Close();
        Run(1);
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[2], "rewarded " + c.events[0]);
        EXPECT_EQ(log[3], "rewarded " + c.events[1]);
        // Events come at whole updates, so half a step of tolerance pins the number between them:
        // two updates for 0.1, six for 0.3, and the same update for 0.
        EXPECT_NEAR(times[3] - times[2], c.secondAfterFirst, Step / 2) << c.gap;
    }
}

TEST_F(AdSdkTest, FaultSettingsReachEveryFailure) {
    settings.InitializeFails = true;
    Start();
    sdk->Initialize();
    Run(1);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_EQ(log.back(), "initialize failed: initialisation refused (AdSdk.InitializeFails)");

    // A refused initialisation can be tried again on the same SDK, and the changed setting holds
    // for the new attempt.
    sdk->Settings().InitializeFails = false;
    sdk->Initialize();
    Run(1);
    EXPECT_TRUE(sdk->IsInitialized());
    sdk->Settings().LoadFails = true;
    sdk->Interstitial().Load();
    Run(1);
    EXPECT_EQ(log.back(), "interstitial LoadFailed: no advert to show (AdSdk.LoadFails)");
    sdk->Interstitial().Show();
    Run(Step);
    EXPECT_EQ(log.back(), "interstitial OpenFailed: no advert is loaded");

    sdk->Settings().LoadFails = false;
    sdk->Interstitial().Load();
    Run(1);
    // Set only after the load has succeeded; otherwise Show would fail earlier, for want of a
    // loaded advert. The failed opening uses up the advert all the same.
    sdk->Settings().OpenFails = true;
    sdk->Interstitial().Show();
    Run(Step);
    EXPECT_EQ(log.back(),
              "interstitial OpenFailed: the advert could not be opened (AdSdk.OpenFails)");
    EXPECT_FALSE(sdk->Interstitial().IsLoaded());

    sdk->Settings().OpenFails = false;
    sdk->Settings().NeverAnswers = true;
    sdk->Interstitial().Load();
    Run(1);
    // Counted after the load has had its time, so the comparison below concerns Show alone: a
    // minute of updates brings neither an event nor an advert on the screen.
    const std::size_t before = log.size();
    sdk->Interstitial().Show();
    Run(60);
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(sdk->FullScreen(), nullptr);
}

TEST_F(AdSdkTest, AFullScreenAdvertNeedsAScreenAndClosesWithIt) {
    StartLoaded();
    sdk->DetachScreen();
    sdk->Interstitial().Show();
    Run(Step);
    EXPECT_EQ(log.back(), "interstitial OpenFailed: there is no screen to show it on");

    sdk->AttachScreen();
    sdk->Rewarded().Show();
    // Asked for in the same update as the rewarded advert, which came first and takes the screen,
    // so this one is refused.
    sdk->Interstitial().Show();
    Run(Step);
    EXPECT_EQ(log.back(), "interstitial OpenFailed: another advert is on the screen");
    // The screen is free at once, while the Closed event waits for the next update.
    sdk->DetachScreen();
    EXPECT_EQ(sdk->FullScreen(), nullptr);
    Run(Step);
    EXPECT_EQ(log.back(), "rewarded Closed");
}

TEST_F(AdSdkTest, ANewBannerViewReplacesTheOldOne) {
    Start();
    sdk->Initialize();
    Run(0.5);
    std::shared_ptr<BannerView> first =
        sdk->CreateBannerView(BannerSize::Standard(), BannerPosition::BottomCenter);
    first->Load();
    // Half of the load time, so the first view's load is still under way when the second view
    // replaces it. The log's single Loaded shows that the destroyed view stays silent even after
    // its time has passed.
    Run(0.5);
    std::shared_ptr<BannerView> second =
        sdk->CreateBannerView(BannerSize::Standard(), BannerPosition::BottomCenter);
    EXPECT_TRUE(first->IsDestroyed());
    second->Load();
    Run(2);
    EXPECT_EQ(sdk->VisibleBanner(), second.get());
    EXPECT_EQ(sdk->VisibleBanner()->Size().Width, 320);
    EXPECT_EQ(sdk->VisibleBanner()->Size().Height, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"initialized", "banner Loaded"}));
    second->Destroy();
    EXPECT_EQ(sdk->VisibleBanner(), nullptr);
}

TEST_F(AdSdkTest, SettingsComeFromTheRemoteConfig) {
    test::TemporaryDirectory directory;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(directory.Path() / "remote.json")
        << R"({"AdSdk.LoadSeconds": 3, "AdSdk.PlaySeconds": -2, "AdSdk.OpenFails": true,
              "AdSdk.RewardOrder": "ClosedThenReward", "AdSdk.RewardGapSeconds": 0.25})";
    const AdSdkSettings read =
        AdSdkSettings::FromRemoteConfig(RemoteConfig(directory.Path() / "remote.json"));
    EXPECT_EQ(read.LoadSeconds, 3);
    // A negative duration is read as 0, and members absent from the file, such as LoadFails and
    // InitializeSeconds, keep their defaults.
    EXPECT_EQ(read.PlaySeconds, 0);
    EXPECT_TRUE(read.OpenFails);
    EXPECT_FALSE(read.LoadFails);
    EXPECT_EQ(read.Order, AdSdkSettings::RewardOrder::ClosedThenReward);
    EXPECT_EQ(read.RewardGapSeconds, 0.25f);
    EXPECT_EQ(read.InitializeSeconds, 0.5f);
}

}  // namespace
}  // namespace mm
