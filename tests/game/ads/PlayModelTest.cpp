/*
 * Checks the run's score accumulator, the first-run rule, the sound switch and the reward flow.
 * The first three need only installed services, so their fixture stops there. The reward tests
 * also start the ad SDK, with a rewarded advert either loaded or failing to load, and collect the
 * answers passed to the callback. The development flag has to be set before that start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "game/ads/AdManager.h"
#include "game/ads/Mediation.h"
#include "game/ads/PlayModel.h"
#include "tests/game/ads/AdsFixture.h"

namespace mm::game {
namespace {

class PlayModelTest : public test::AdsFixture {
protected:
    PlayModelTest() { Install(); }
};

// The ad SDK running, with its rewarded advert loaded when `load` says.
class GetRewardTest : public test::AdsFixture {
protected:
    void StartAds(bool load) {
        // The load outcome comes from configuration, which must be written before Start.
        WriteRemoteConfig(load ? "{}" : R"({"AdSdk.LoadFails": true})");
        Start();
        (void)Mediation::PlacementProviders();
        // Leaves time for initialising and loading. The assertion then confirms the wanted state,
        // so a test cannot pass on an advert that was merely late.
        runner.RunFor(3);
        ASSERT_EQ(AdManager::IsReady("Rewarded"), load);
    }

    // The callback refers to this fixture, so it must not be called after the test has ended.
    std::function<void(bool)> Record() {
        return [this](bool granted) { answers.push_back(granted); };
    }

    std::vector<bool> answers;
};

TEST_F(PlayModelTest, EachAccumulatorKeepsItsOwnTotal) {
    // Each call returns the running total: 120, then 120 + 0, then 120 + 35 = 155. A second
    // accumulator starts from zero without resetting the first, which goes on to 160.
    auto series = PlayModel::NewRun();
    std::vector<int> totals;
    for (int score : {120, 0, 35}) {
        totals.push_back(series(score));
    }
    EXPECT_EQ(totals, (std::vector<int>{120, 120, 155}));
    auto next = PlayModel::NewRun();
    EXPECT_EQ(next(7), 7);
    EXPECT_EQ(series(5), 160);
}

TEST_F(PlayModelTest, FirstRunUntilEitherSceneHasStarted) {
    struct Case {
        int sessions;
        int highscores;
        bool development;
        bool firstRun;
    };
    // One recorded start of either kind ends the first run, so {0, 3} is already false. In a
    // development build the answer stays true, even with counts of 4 and 2.
    const Case cases[] = {
        {0, 0, false, true}, {1, 0, false, false}, {0, 3, false, false}, {4, 2, true, true}};
    for (const Case& c : cases) {
        IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
        settings.SetInt(PlayModel::SessionCountKey, c.sessions);
        settings.SetInt(PlayModel::HighscoreCountKey, c.highscores);
        Application::SetDevelopmentBuild(c.development);
        EXPECT_EQ(PlayModel::IsFirstRun(), c.firstRun)
            << c.sessions << " sessions, " << c.highscores << " highscore runs";
    }
}

TEST_F(PlayModelTest, ToggleSwitchesBetweenSilenceAndFullVolumeAndStoresIt) {
    AudioController& audio = MakeAudio();
    // A level between silence and full shows that it is not remembered: switching off and on again
    // ends at 1 and not at 0.4.
    audio.SetVolume(0.4f);
    ASSERT_TRUE(PlayModel::IsSoundOn());

    PlayModel::ToggleSound();
    EXPECT_FALSE(PlayModel::IsSoundOn());
    EXPECT_EQ(AudioListener::Volume(), 0);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(PlatformServices::Instance().StoredSettings().GetFloat("volume", -1), 0);
    EXPECT_TRUE(audio.Whoop().IsPlaying());  // played, though not heard

    PlayModel::ToggleSound();
    EXPECT_TRUE(PlayModel::IsSoundOn());
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(PlatformServices::Instance().StoredSettings().GetFloat("volume", -1), 1);
}

TEST_F(GetRewardTest, NoAdvertReadyAnswersFalseInTheSameFrame) {
    StartAds(false);
    const auto ended = StartTracked(PlayModel::GetReward(Record()));
    // No frame is run in between, so the answer must come while the task is being started.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(*ended);
    host->StartFrameTask(PlayModel::GetReward(nullptr));  // no callback: nothing to call
}

TEST_F(GetRewardTest, ADevelopmentBuildGrantsWithoutAnAdvert) {
    Application::SetDevelopmentBuild(true);
    StartAds(false);
    host->StartFrameTask(PlayModel::GetReward(Record()));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Ads().FullScreen(), nullptr);
}

TEST_F(GetRewardTest, OnlyAWatchedAdvertGrantsTheReward) {
    StartAds(true);
    // The reward takes 5 seconds of watching: 2.0 falls short and 5.5 passes it.
    for (double watched : {2.0, 5.5}) {
        // A showing uses up the loaded advert, so the second round has to wait for the next one.
        RunUntil([] { return AdManager::IsReady("Rewarded"); });
        const auto ended = StartTracked(PlayModel::GetReward(Record()));
        RunUntil([this] { return Ads().Rewarded().IsShowing(); });
        runner.RunFor(watched);
        Ads().Rewarded().Close();
        RunUntil([&] { return *ended; }, 1);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace mm::game
