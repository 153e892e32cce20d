/*
 * Plays whole sessions through the real menus and checks the shown texts, the stored values and
 * the reported events. The base fixture supplies the helpers that start a run, end it, tap, go
 * back and close adverts; the helpers here add lookups by path and the playing of a full session.
 * Most steps take effect over several frames, so a test waits for a menu, an advert or a scene
 * before it acts again. Three runs make a session, whose total is judged against the target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/application/IUserLevel.h"
#include "game/application/IUserStage.h"
#include "game/application/StoryHelper.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ActionTimer.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/MenuHelper.h"
#include "tests/game/presentation/PlaySceneFixture.h"

namespace mm::game {
namespace {

// The level mode played through its menus as a player would: level 0 of "Forrest", target 150 in
// 30 seconds.
class UiPlayTest : public test::PlaySceneFixture {
protected:
    // Three runs of 50 reach it exactly, which the passing test relies on.
    static constexpr int Target = 150;

    // The path has to name an existing child, as the result of Find is used without a check.
    SceneObject& Object(const Component& owner, const std::string& path) const {
        return owner.GetTransform().Find(path)->GetSceneObject();
    }
    bool Active(const Component& owner, const std::string& path) const {
        return Object(owner, path).ActiveSelf();
    }
    const Text& ScoreText(const std::string& path) const {
        return Part<Text>(*scoreMenu, "Panel/" + path);
    }
    // The mouse enters the boxes of the runway, as it would running through them.
    void EnterBoxes() {
        const auto boxes = run->Builder().LabyrinthBoxes();
        for (const Ref<LabyrinthBox>& box : boxes) {
            if (box) {
                run->LabyrinthUpdate(box.Get());
            }
        }
    }
    // A whole session's runs, each ended by a snap without a continue, up to its judgement.
    void PlaySession(const std::vector<int>& scores) {
        // Continue is called between runs but not after the last, so three scores give Score,
        // Continue, Score, Continue, Score. The score menu is then left open with the verdict
        // still to come, and callers wait for the good or bad sign.
        for (std::size_t i = 0; i < scores.size(); ++i) {
            Score(scores[i]);
            if (i + 1 < scores.size()) {
                Continue();
            }
        }
    }
    // Reads the user's saved progress in the first stage rather than a menu; the level index has
    // to be below UnlockedLevels.
    static int UserScore(int level) {
        return ApplicationModel::UserData().Stages().front()->Levels()[level]->UserScore();
    }
    static std::size_t UnlockedLevels() {
        return ApplicationModel::UserData().Stages().front()->Levels().size();
    }
};

TEST_F(UiPlayTest, TheFirstRunEverWaitsForTheTutorialWithTheTimerHidden) {
    StartPlay(0);
    EXPECT_EQ(TextOf(*goalIntro, "Panel/PointsText"), "150");
    EXPECT_EQ(TextOf(*goalIntro, "Panel/TimeText"), "0:30");
    WaitFor(*runView);
    EXPECT_EQ(Stored(PlayModel::SessionCountKey), 1);
    const auto sessions = Events("SessionCount");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["count"], 1);
    EXPECT_FALSE(Active(*runView, "Time"));
    RunUntil([this] { return Active(*runView, "Help"); });
    // A player who does not swipe left stays at the first hint, the clock standing still.
    runner.RunFor(4);
    const auto& help = Part<Animator>(*runView, "Help");
    EXPECT_TRUE(help.GetCurrentAnimatorStateInfo(0).IsName(RunView::Left));
    EXPECT_EQ(run->RunTimer().SecondsLeft(), 30);
    // The hints come in the order left, right, up, and each is answered with its own key. Waiting
    // for the next animator state keeps a key from arriving before its hint is up.
    Key(Key::LeftArrow);
    RunUntil([&] { return help.GetCurrentAnimatorStateInfo(0).IsName(RunView::Right); });
    Key(Key::RightArrow);
    RunUntil([&] { return help.GetCurrentAnimatorStateInfo(0).IsName(RunView::Up); });
    Key(Key::Space);
    RunUntil([this] { return !Active(*runView, "Help"); });
    // The tutorial is over, yet a further second must not move the clock, because entering the
    // boxes is what starts it.
    runner.RunFor(1);
    EXPECT_EQ(run->RunTimer().SecondsLeft(), 30) << "until the mouse has passed the runway";
    EnterBoxes();
    runner.Step();
    EXPECT_TRUE(Active(*runView, "Time")) << "shown as the clock starts";
    // One and a half seconds leave room beyond the first full second, so the seconds left must
    // have dropped below 30.
    runner.RunFor(1.5);
    EXPECT_LT(run->RunTimer().SecondsLeft(), 30);
}

TEST_F(UiPlayTest, ASnapWithoutARewardedAdvertShowsTheNotificationThenTheScore) {
    // The fragment starts with a comma because it continues a list of JSON members. With adverts
    // failing to load, there is no reward to offer and the game over menu is passed over.
    StartRunning(1, 0, 0, R"(, "AdSdk.LoadFails": true)");
    EndRun(12);
    runner.Step();
    EXPECT_EQ(PopUps::Showing(), Find<GameOver>());
    // Taken once the notification is up, so the difference measured below covers the time it stays
    // on screen.
    const double snapped = runner.Clock().Now();
    WaitFor(*scoreMenu);
    EXPECT_GE(runner.Clock().Now() - snapped, 2.0) << "the notification's two seconds first";
    EXPECT_EQ(menus->Current(), scoreMenu) << "no offer without an advert";
    EXPECT_EQ(ScoreText("Result1").GetText(), "12");
    EXPECT_EQ(ScoreText("Result1").GetColor(), Colors::Yellow);
    EXPECT_EQ(ScoreText("FinalResult").GetText(), "12") << "the running total";
    // A run that has not been played yet shows question marks instead of a number.
    EXPECT_EQ(ScoreText("Result2").GetText(), "???");
    EXPECT_TRUE(Active(*scoreMenu, "Panel/InProgress"));
    EXPECT_TRUE(scoreMenu->ContinueButton().GetSceneObject().ActiveSelf());
    EXPECT_EQ(scoreMenu->ContinueButton().GetPrice(), 0);
    const auto gameOver = Events("game_over");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0]["type"], "Snap");
    EXPECT_EQ(gameOver[0]["score"], 12);
    EXPECT_EQ(gameOver[0]["level_index"], 0);
}

TEST_F(UiPlayTest, AWatchedAdvertPaysTheRewardAndTheSameRunGoesOn) {
    StartRunning(1, 5);
    // The reference is kept and read again after the reward, so the test also sees the same text
    // object being updated: 5 plus 10 gives 15.
    const Text& balance = Part<Text>("Interface", "ActionBar/ActionBar/Currency/Text");
    EXPECT_EQ(balance.GetText(), "5") << "the balance from the start";
    // The second argument chooses the end: false lets the time run out, while leaving it out ends
    // the run with a snap.
    EndRun(20, false);
    WaitFor(*gameOverMenu);
    EXPECT_TRUE(Part<Image>(*gameOverMenu, "Panel/Timeout").Enabled());
    EXPECT_FALSE(Part<Image>(*gameOverMenu, "Panel/Snap").Enabled());
    EXPECT_EQ(TextOf(gameOverMenu->GetReward(), "Reward/Text"), "+10");
    Tap(gameOverMenu->GetReward());
    CloseAdvert();
    WaitFor(*runView);
    EXPECT_EQ(Currency(), 15);
    EXPECT_EQ(balance.GetText(), "15");
    const auto complete = Events("ad_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["balance"], 15);
    EXPECT_EQ(complete[0]["rewarded"], true);
    EXPECT_TRUE(run->Running());
    // A continued run does not get the full time again; its clock is set to the continue's own
    // seconds.
    EXPECT_EQ(run->RunTimer().SecondsLeft(), RunController::ContinueSeconds);
    // The first part of the run brought 20 points, so 5 more must show as 25 and not as 5.
    run->OnCollect.Invoke(5);
    EXPECT_EQ(TextOf(*runView, "Points/Text"), "25") << "the score counts on";

    // A snap this time: the picture follows the end; going back gives up the continue.
    EndRun(0);
    WaitFor(*gameOverMenu);
    EXPECT_TRUE(Part<Image>(*gameOverMenu, "Panel/Snap").Enabled());
    EXPECT_FALSE(Part<Image>(*gameOverMenu, "Panel/Timeout").Enabled());
    Back();
    WaitFor(*scoreMenu);
    EXPECT_FALSE(Dialog().IsShown()) << "no question on the game over menu";
    // The second end added 0 points, so the result is still the 25 of both parts together.
    EXPECT_EQ(ScoreText("Result1").GetText(), "25");
}

TEST_F(UiPlayTest, GoingBackWhileTheAdvertPlaysShowsTheScoreAndTheRewardIsNotPaid) {
    StartRunning(1, 5);
    EndRun(20);
    WaitFor(*gameOverMenu);
    Tap(gameOverMenu->GetReward());
    // A second tap on the offer must not lead to a second advert; the single CloseAdvert below has
    // to be enough.
    Tap(gameOverMenu->GetReward());
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    Back();
    WaitFor(*scoreMenu);
    // The advert is closed only after the player has gone on to the score, so its reward comes too
    // late. The extra second gives a late payment time to show up, and the balance must still be
    // the 5 it began with.
    CloseAdvert();
    runner.RunFor(1);
    EXPECT_EQ(menus->Current(), scoreMenu);
    EXPECT_EQ(Currency(), 5);
    EXPECT_TRUE(Events("ad_complete").empty());
    EXPECT_EQ(ScoreText("Result1").GetText(), "20");
}

TEST_F(UiPlayTest, ContinuingAfterTheFirstRunShowsTheNextRunsAdvertAndCostsNothing) {
    StartRunning(1, 50);
    Score(30);
    // Tapped directly because the test has to look at the menus between the tap and the run view,
    // while the advert is still open.
    Tap(scoreMenu->ContinueButton());
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    EXPECT_EQ(menus->Current(), scoreMenu) << "the advert comes before the run view";
    CloseAdvert();
    WaitFor(*runView);
    EXPECT_EQ(Currency(), 50);
    EXPECT_TRUE(Events("item_spent").empty());
    EXPECT_EQ(TextOf(*runView, "Points/Text"), "0");
}

// After three runs that miss the target the player buys one extra run; the lowest of the four
// results goes, the earliest of equals.
struct ExtraRun {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits only.
    const char* name;
    std::vector<int> session;
    int extra;
    // The result line the extra run corrects, none when it is the lowest itself.
    int corrected;
    // Decided by the sum of the three results that remain: 50, 60 and 50 make 160 and pass the
    // target of 150.
    bool passed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExtraRun; without it a failure would print the parameter as raw bytes.
void PrintTo(const ExtraRun& c, std::ostream* out) {
    *out << c.name;
}

class UiPlayExtraRunTest : public UiPlayTest, public ::testing::WithParamInterface<ExtraRun> {};

TEST_P(UiPlayExtraRunTest, TheExtraRunReplacesTheLowestResult) {
    const ExtraRun& c = GetParam();
    StartRunning(1, 25);
    PlaySession(c.session);
    // The sessions add up to 140 or 130, both short of 150, so the bad sign has to come before an
    // extra run is on offer.
    RunUntil([this] { return Active(*scoreMenu, "Panel/BadScore"); });
    EXPECT_EQ(ScoreText("FinalResult").GetColor(), Colors::Red);
    EXPECT_EQ(scoreMenu->ContinueButton().GetPrice(), UiPlay::RunPriceDefault);
    EXPECT_EQ(TextOf(scoreMenu->ContinueButton(), "Price/Text"), "10");

    Tap(scoreMenu->ContinueButton());
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    // Read while the advert is still open: 25 less the price of 10 leaves 15.
    EXPECT_EQ(Currency(), 15) << "paid before the advert";
    const auto spent = Events("item_spent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["transaction_context"], "nextRun");
    EXPECT_EQ(spent[0]["balance"], 15.0);
    EXPECT_EQ(spent[0]["amount"], 10.0);
    EXPECT_EQ(spent[0]["level"], "0");
    CloseAdvert();
    WaitFor(*runView);
    Score(c.extra);
    // Either sign ends the wait, so a wrong verdict fails at the comparison below instead of
    // running into the wait's limit.
    RunUntil([this] {
        return Active(*scoreMenu, "Panel/GoodScore") || Active(*scoreMenu, "Panel/BadScore");
    });
    for (int line = 0; line < 3; ++line) {
        const std::string result = "Result" + std::to_string(line + 1);
        // Lines count from 0 while their labels count from 1. A corrected value of -1 matches no
        // line, so then all three cross lines have to stay hidden.
        EXPECT_EQ(Active(*scoreMenu, "Panel/" + result + "/CrossLine"), line == c.corrected)
            << result;
        if (line == c.corrected) {
            EXPECT_EQ(ScoreText(result + "/Correct").GetText(), std::to_string(c.extra));
        }
    }
    EXPECT_EQ(Active(*scoreMenu, "Panel/GoodScore"), c.passed);
    EXPECT_EQ(scoreMenu->ContinueButton().GetSceneObject().ActiveSelf(), false)
        << "one extra run a session";
}

// In the second case the extra 30 is the lowest of the four, so 50, 40 and 50 stay and give 140.
// In the third, three results are 40 and the first of them goes, leaving 50, 40 and 40, which is
// 130. Both miss the target.
INSTANTIATE_TEST_SUITE_P(
    Sessions, UiPlayExtraRunTest,
    ::testing::Values(ExtraRun{"ReplacesTheSecond", {50, 40, 50}, 60, 1, true},
                      ExtraRun{"IsItselfTheLowest", {50, 40, 50}, 30, -1, false},
                      ExtraRun{"ReplacesTheEarliestOfEquals", {40, 50, 40}, 40, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPlayTest, APassUnlocksTheNextLevelAndTheCompletedButtonLeavesForHome) {
    StartRunning();
    PlaySession({50, 50, 50});
    RunUntil([this] { return Active(*scoreMenu, "Panel/GoodScore"); });
    EXPECT_EQ(ScoreText("FinalResult").GetText(), "150") << "reaching the target passes";
    EXPECT_EQ(ScoreText("FinalResult").GetColor(), Colors::Green);
    EXPECT_TRUE(scoreMenu->CompletedButton().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(scoreMenu->ContinueButton().GetSceneObject().ActiveSelf());
    EXPECT_EQ(UserScore(0), Target);
    EXPECT_EQ(UnlockedLevels(), 2u);
    // The current level has already moved on while the score menu is still open, before the player
    // leaves.
    EXPECT_EQ(StoryHelper::LevelIndex(*ApplicationModel::CurrentLevel()), 1);
    RunUntil([] { return !MenuHelper::IsIn(ActionBar::BackGroup()); });

    Tap(scoreMenu->CompletedButton());
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    EXPECT_FALSE(scoreMenu->IsInteractable()) << "the menu closes before the advert";
    CloseAdvert();
    RunUntil([] { return SceneManager::Current().ActiveScene().Name() == MenuHelper::HomeScene; });
    // Leaving by this button keeps the new level selected, unlike leaving a run through the
    // question, which clears it.
    EXPECT_EQ(StoryHelper::LevelIndex(*ApplicationModel::CurrentLevel()), 1);
}

TEST_F(UiPlayTest, AFailStartsANewSessionThroughBackOnce) {
    StartRunning();
    PlaySession({10, 20, 30});
    RunUntil([this] { return Active(*scoreMenu, "Panel/BadScore"); });
    EXPECT_FALSE(scoreMenu->ContinueButton().GetSceneObject().ActiveSelf()) << "no currency";
    // The total is 10 + 20 + 30 = 60, far from the target but still stored.
    EXPECT_EQ(UserScore(0), 60) << "a failed session's total counts as the best so far";
    EXPECT_EQ(Stored(PlayModel::SessionCountKey), 2);
    Back();
    // Pressed again before the advert is closed. Had both presses counted, the stored session
    // count would go from 2 to 4 and not to 3.
    Back();
    CloseAdvert();
    WaitFor(*runView);
    // Gives a second new session time to show itself before the count is read.
    runner.RunFor(1);
    EXPECT_EQ(Stored(PlayModel::SessionCountKey), 3) << "the second press did nothing";
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(ScoreText("Result1").GetText(), "???") << "the new session's menu is cleared";
    EXPECT_EQ(ScoreText("Goal").GetText(), "150");
    EXPECT_EQ(ScoreText("Goal").GetColor(), Color::white());
    Score(5);
    EXPECT_EQ(ScoreText("Result1").GetText(), "5");
}

TEST_F(UiPlayTest, NoToTheQuestionResumesTheRunWhereItWas) {
    StartRunning();
    runner.RunFor(1);
    // Read just before the question opens; if time went on behind the dialog, the later reading
    // could be lower.
    const int secondsLeft = run->RunTimer().SecondsLeft();
    Back();
    EXPECT_EQ(Time::TimeScale(), 0);
    Answer(false);
    RunUntil([this] { return !Dialog().IsShown(); });
    runner.Step();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(run->RunTimer().SecondsLeft(), secondsLeft);
    EXPECT_TRUE(run->Running());
    EXPECT_EQ(menus->Current(), runView);
}

// The pause of the question, during slow motion, ends before the home scene starts.
TEST_F(UiPlayTest, YesToTheQuestionLeavesForHomeAtNormalSpeedAndPitch) {
    StartRunning();
    // Seven seconds outlast the 1.5 that follow, so slow motion is still on when the question
    // opens. The lowered pitch confirms it.
    run->SlowMotion().ActiveFor(7);
    runner.RunFor(1.5);
    EXPECT_LT(AudioController::Instance().Pitch(), 1);
    Back();
    Answer(true);
    CloseAdvert();
    RunUntil([] { return SceneManager::Current().ActiveScene().Name() == MenuHelper::HomeScene; });
    // Both the pause at scale 0 and the slow motion have to be undone by now; putting back only
    // the speed from before the question would leave the home scene slow.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(AudioController::Instance().Pitch(), 1);
    EXPECT_EQ(ApplicationModel::CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace mm::game
