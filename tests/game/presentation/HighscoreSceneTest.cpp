/*
 * Plays the highscore scene from start to result: collect events feed points and run time, the run
 * ends by a snap or a time-out, and the menu shows the score. Start prepares the stored state and
 * loads the scene, Collect and EndRun drive one run, and NextRun goes back into another. Points
 * belong to one run, while the count of collect events and the stored best score carry over, so
 * several tests need two runs to show the difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "game/application/IUserStory.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ActionTimer.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/UiHighscore.h"
#include "tests/game/presentation/PlaySceneFixture.h"

namespace mm::game {
namespace {

// The scene "Highscore" of the assets folder, started by a player who has played before (no
// tutorial).
class HighscoreSceneTest : public test::PlaySceneFixture {
protected:
    // Without a rewarded advert to offer unless `adverts`.
    void Start(const std::string& extra = "", bool adverts = false, int currency = 0) {
        // The extra text is joined on to settings already begun, so it must open with a comma.
        // With advert loading failing there is no advert to offer, and a run ends straight on the
        // highscore menu.
        SetUpGame(extra + (adverts ? "" : R"(, "AdSdk.LoadFails": true)"));
        ApplicationModel::UserDataProxy()->SetCurrency(currency);
        // The count starts at 1, the session begun by loading the scene makes it 2, and the next
        // session makes it 3.
        PlatformServices::Instance().StoredSettings().SetInt(PlayModel::HighscoreCountKey, 1);
        LoadScene("Highscore");
        run = Find<RunController>();
        highscoreMenu = Find<HighscoreMenu>();
        ASSERT_NE(Find<UiHighscore>(), nullptr);
        WaitForRun();
    }
    void WaitForRun() {
        WaitFor(*runView);
        RunUntil([this] { return run->Running() && MenuHelper::IsIn(ActionBar::BackGroup()); });
    }

    // Collect events of these points, answering the seconds each added to the run clock.
    std::vector<int> Collect(const std::vector<int>& points) {
        std::vector<int> added;
        for (int value : points) {
            // Both readings are taken in the same frame, so the clock can't tick between them and
            // the difference is only what the event added.
            const int before = run->RunTimer().SecondsLeft();
            run->OnCollect.Invoke(value);
            added.push_back(run->RunTimer().SecondsLeft() - before);
        }
        return added;
    }
    // A snap, or a time-out, then the result.
    void EndRun(bool snap = true) {
        PlaySceneFixture::EndRun(0, snap);
        WaitFor(*highscoreMenu);
    }
    void NextRun() {
        Back();
        WaitForRun();
    }
    const Text& Result() const { return *highscoreMenu->GetComponentInChildren<Text>(true); }

    HighscoreMenu* highscoreMenu = nullptr;
};

TEST_F(HighscoreSceneTest, EveryFifthCollectEventAddsItsPointsUpToThreeSecondsCountedAcrossRuns) {
    Start();
    EXPECT_EQ(Collect({1, 1, 1, 1, 1, 2, 2}), (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    EndRun();
    NextRun();
    // Seven events came before, so these are the eighth, ninth and tenth. The tenth is due and
    // worth 10 points, but adds only the limit of 3 seconds. The points do start over: 4 + 4 + 10
    // = 18, without the 9 of the first run.
    EXPECT_EQ(Collect({4, 4, 10}), (std::vector<int>{0, 0, 3})) << "the tenth event adds";
    EXPECT_EQ(TextOf(*runView, "Points/Text"), "18");
}

TEST_F(HighscoreSceneTest, ATimeAddCountOfZeroNeverAddsTime) {
    Start(R"(, "TimeAddCount": 0)");
    // Six events go past the usual fifth, so time added by the normal rule would show.
    EXPECT_EQ(Collect({2, 2, 2, 2, 2, 2}), std::vector<int>(6, 0));
}

TEST_F(HighscoreSceneTest, ANegativeTimeAddCountCountsAsItsSize) {
    Start(R"(, "TimeAddCount": -3)");
    // A count of -3 works as 3: the third and sixth events each add their 2 points as seconds.
    EXPECT_EQ(Collect({2, 2, 2, 2, 2, 2}), (std::vector<int>{0, 0, 2, 0, 0, 2}));
}

TEST_F(HighscoreSceneTest,
       AFirstScoreOfOneIsGreenAndStoredAnEqualScoreIsYellowAndNotAndBackStartsOneSession) {
    Start();
    Collect({1});
    EndRun();
    EXPECT_EQ(Result().GetText(), "1");
    EXPECT_EQ(Result().GetColor(), Colors::Green);
    EXPECT_EQ(ApplicationModel::UserData().HighScore(), 1);
    EXPECT_TRUE(Part<Animator>("Interface", "ActionBar/ActionBar/Back/Return").Enabled())
        << "back pulses: it starts the next run";

    // The second press comes before any frame is run and must not begin another session.
    Back();
    Back();
    WaitForRun();
    EXPECT_EQ(Result().GetText(), "???") << "a new session clears the result";
    EXPECT_EQ(Stored(PlayModel::HighscoreCountKey), 3) << "one new session for two presses";
    EXPECT_FALSE(Dialog().IsShown());
    // The score of 1 equals the stored best and doesn't beat it, so the text is yellow and the
    // best stays 1.
    Collect({1});
    EndRun(false);
    EXPECT_EQ(Result().GetText(), "1");
    EXPECT_EQ(Result().GetColor(), Colors::Yellow);
    EXPECT_EQ(ApplicationModel::UserData().HighScore(), 1);
    ASSERT_EQ(Events("game_over").size(), 2u);
    EXPECT_EQ(Events("game_over").back().at("type"), "Timeout");
    EXPECT_EQ(Events("game_over").back().at("score"), 1);
    EXPECT_EQ(Events("HighscoreCount").back().at("count"), 3);
}

TEST_F(HighscoreSceneTest, BackOnTheGameOverMenuShowsTheRunsScore) {
    Start("", true, 25);
    EXPECT_EQ(Part<Text>("Interface", "ActionBar/ActionBar/Currency/Text").GetText(), "25")
        << "the balance from the start";
    Collect({4});
    // The fixture's own EndRun is called because the one above would wait for the highscore menu,
    // and with an advert to offer the game over menu comes first.
    PlaySceneFixture::EndRun(0);
    WaitFor(*gameOverMenu);
    Back();
    WaitFor(*highscoreMenu);
    EXPECT_EQ(Result().GetText(), "4");
}

TEST_F(HighscoreSceneTest, BackDuringARunAsksWithTheGamePausedAndNoResumesTheRunWhereItWas) {
    Start();
    Collect({3});
    Back();
    RunUntil([this] { return Dialog().IsShown(); });
    EXPECT_EQ(Time::TimeScale(), 0);
    const int secondsLeft = run->RunTimer().SecondsLeft();
    runner.RunFor(2);
    EXPECT_EQ(run->RunTimer().SecondsLeft(), secondsLeft) << "the run clock stands still";

    Answer(false);
    RunUntil([this] { return !Dialog().IsShown(); });
    // The clock is read in whole seconds, so more than one second has to pass for the reading to
    // drop.
    runner.RunFor(1.5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(run->Running());
    EXPECT_LT(run->RunTimer().SecondsLeft(), secondsLeft);
    Collect({2});
    EndRun();
    EXPECT_EQ(Result().GetText(), "5") << "the same run went on";
}

TEST_F(HighscoreSceneTest, YesInSlowMotionLeavesForHomeAtNormalSpeedAndPitch) {
    Start();
    run->SlowMotion().ActiveFor(7);
    runner.Step();
    ASSERT_LT(Time::TimeScale(), 1);
    Back();
    Answer(true);
    RunUntil([] { return Find<UiHighscore>() == nullptr; });
    // Time scale and pitch outlive the scene, so slow motion left on would carry over into the
    // home scene.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(AudioController::Instance().Pitch(), 1);
    EXPECT_EQ(ApplicationModel::CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace mm::game
