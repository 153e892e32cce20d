/*
 * Checks how the application model changes the player's progress and what it saves, reports and
 * refuses. A test writes a record, installs the services and initialises the model, which reads
 * the record and signs the player in; pending main-thread work must be run for the sign-in to
 * finish. Actions then go through the model, and the results are compared in memory, in the saved
 * record and in the queued analytics events. Several tests leave an unsaved currency change in
 * memory, so that its appearance in the record shows that a save took place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/LeaderboardService.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/LevelProxy.h"
#include "game/application/StageProxy.h"
#include "game/application/StoryHelper.h"
#include "game/application/StoryPreset.h"
#include "game/application/UserDataProxy.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/application/GameDataServices.h"

namespace mm::game {
namespace {

// The number of unlocked levels is the length of the score list: 2 gives {0, 0}, two levels not
// yet scored. The parentheses matter, since braces would make a list of the two values.
StageDal Unlocked(const char* name, int unlockedLevels) {
    return StageDal{name, std::vector<int>(static_cast<std::size_t>(unlockedLevels), 0)};
}

// A level that is not part of the player's progress.
class ForeignLevel final : public IUserLevel {
public:
    // Keeps a reference, so the stage must outlive the level. The stage is a real one; only the
    // kind of level is foreign to the model.
    explicit ForeignLevel(const IStage& stage) : _stage(stage) {}
    const IStage& Stage() const override { return _stage; }
    int UserScore() const override { return 0; }

private:
    const IStage& _stage;
};

// Looks the level up in the model's present progress each time, so the same indices give a
// different object after a re-read. Both indices start at zero.
LevelProxy& Level(std::size_t stage, std::size_t level) {
    return ApplicationModel::UserDataProxy()->StageAt(stage).LevelAt(level);
}

struct LevelPosition {
    int stage;
    int level;
    bool operator==(const LevelPosition&) const = default;
};

// Turns a level into plain indices, so that levels can be compared without depending on which read
// of the progress they belong to.
LevelPosition PositionOf(const IUserLevel& level) {
    return {StoryHelper::StageIndex(level.Stage().Story(), level.Stage()),
            StoryHelper::LevelIndex(level)};
}

std::vector<nlohmann::json> LevelCompleteEvents() {
    std::vector<nlohmann::json> parameters;
    for (const auto& event : test::QueuedAnalyticsEvents("standard", "level_complete")) {
        // Parsed, so that comparisons do not depend on how the JSON text is laid out.
        parameters.push_back(nlohmann::json::parse(event.parameters));
    }
    return parameters;
}

// The progress of `record`, read by the model as the home scene does, with sign-in done.
class ApplicationModelTest : public testing::Test {
protected:
    // The record has to be on disk before the model reads it during Initialize.
    void Start(const UserDataDal& record) {
        _services.WriteRecord(record);
        Start();
    }
    void Start() {
        _services.InstallStarted();
        ApplicationModel::Initialize();
        // Sign-in answers through main-thread callbacks; without this the tests would begin
        // halfway through it.
        test::GameDataServices::RunPending();
    }

    test::GameDataServices _services;
};

TEST_F(ApplicationModelTest, FirstStartUnlocksTheFirstLevelOfTheFirstStage) {
    Start();
    ASSERT_EQ(ApplicationModel::UserData().Stages().size(), 1u);
    EXPECT_EQ(ApplicationModel::UserData().Stages()[0]->Name(), "Forrest");
    ASSERT_EQ(ApplicationModel::UserData().Stages()[0]->Levels().size(), 1u);
    EXPECT_EQ(ApplicationModel::UserData().Stages()[0]->Levels()[0]->UserScore(), 0);
    // The unlocked level is also written to disk at once, not just held in memory.
    EXPECT_EQ(_services.SavedRecord(), (UserDataDal{0, 0, {Unlocked("Forrest", 1)}}));
}

// Does not use the fixture, because each case needs services and a record of its own.
TEST(ApplicationModelUnlockTest, UnlocksTheNextLevelOrStageOnlyFromTheLastUnlockedLevel) {
    const struct {
        const char* what;
        std::vector<StageDal> stages;
        // The level just finished. It opens something only if it is the last one unlocked: with
        // two levels open, finishing {0, 0} again changes nothing and sends no event.
        LevelPosition completed;
        std::optional<LevelPosition> unlocked;
        std::vector<int> levelsAfter;  // unlocked levels per stage
        // A level inside a stage reports the index of the finished level, so {0, 4} gives 4
        // although it opens {0, 5}. The ninth level of a stage reports the stage's name instead,
        // and in the first stage also opens {1, 0}.
        std::vector<nlohmann::json> events;
    } cases[] = {
        {"first level, first time",
         {Unlocked("Forrest", 1)},
         {0, 0},
         LevelPosition{0, 1},
         {2},
         {{{"level_index", 0}}}},
        {"first level again", {Unlocked("Forrest", 2)}, {0, 0}, std::nullopt, {2}, {}},
        {"a middle level",
         {Unlocked("Forrest", 5)},
         {0, 4},
         LevelPosition{0, 5},
         {6},
         {{{"level_index", 4}}}},
        {"last level of the first stage",
         {Unlocked("Forrest", 9)},
         {0, 8},
         LevelPosition{1, 0},
         {9, 1},
         {{{"level_name", "Forrest"}}}},
        {"last level of the first stage again",
         {Unlocked("Forrest", 9), Unlocked("Cardboard", 1)},
         {0, 8},
         std::nullopt,
         {9, 1},
         {}},
        {"last level of the story",
         {Unlocked("Forrest", 9), Unlocked("Cardboard", 9)},
         {1, 8},
         std::nullopt,
         {9, 9},
         {{{"level_name", "Cardboard"}}}},
    };
    for (const auto& c : cases) {
        test::GameDataServices services;
        services.WriteRecord(UserDataDal{0, 0, c.stages});
        services.InstallStarted();
        ApplicationModel::Initialize();

        const auto unlocked =
            ApplicationModel::UnlockNextLevel(Level(static_cast<std::size_t>(c.completed.stage),
                                                    static_cast<std::size_t>(c.completed.level)));

        // Null from the model becomes an empty optional, so both outcomes are compared in one
        // check.
        EXPECT_EQ(unlocked ? std::optional(PositionOf(*unlocked)) : std::nullopt, c.unlocked)
            << c.what;
        if (unlocked) {
            EXPECT_EQ(unlocked->UserScore(), 0) << c.what;
        }
        const UserDataDal saved = services.SavedRecord();
        std::vector<int> levels;
        for (const StageDal& stage : saved.S) {
            levels.push_back(static_cast<int>(stage.Ls.size()));
        }
        EXPECT_EQ(levels, c.levelsAfter) << c.what;
        // Memory and disk must agree, whether or not anything was unlocked.
        EXPECT_EQ(saved, ApplicationModel::UserDataProxy()->Record()) << c.what;
        EXPECT_EQ(LevelCompleteEvents(), c.events) << c.what;
    }
}

TEST_F(ApplicationModelTest, TheLastLevelOfTheStoryReportsEachCompletion) {
    Start(UserDataDal{0, 0, {Unlocked("Forrest", 9), Unlocked("Cardboard", 9)}});
    // Nothing follows this level, so it stays the last unlocked one. Each completion therefore
    // counts as the first and sends its own event, unlike a repeated level earlier in the story.
    EXPECT_EQ(ApplicationModel::UnlockNextLevel(Level(1, 8)), nullptr);
    EXPECT_EQ(ApplicationModel::UnlockNextLevel(Level(1, 8)), nullptr);
    EXPECT_EQ(LevelCompleteEvents().size(), 2u);
}

TEST_F(ApplicationModelTest, UnlockingAnotherKindOfLevelIsLoggedAndStillSaves) {
    Start();
    // Changed in memory only. Finding 9 in the record below shows that the model saves even when
    // it cannot unlock.
    ApplicationModel::UserDataProxy()->SetCurrency(9);
    const test::LogRecorder log;
    EXPECT_EQ(ApplicationModel::UnlockNextLevel(ForeignLevel(Level(0, 0).Stage())), nullptr);
    // The error goes to the log and does not reach the caller, who just receives null.
    EXPECT_TRUE(log.Contains(LogKind::Exception, "progress level"));
    EXPECT_EQ(_services.SavedRecord().C, 9);
}

TEST_F(ApplicationModelTest, SpendingMoreThanTheBalanceChangesNothing) {
    Start();
    EXPECT_TRUE(ApplicationModel::AdCurrency(10));
    EXPECT_EQ(_services.SavedRecord().C, 10);
    try {
        // 10 - 11 gives -1, the value named in the message. The refusal must come before the
        // balance is stored or saved, as the checks after it confirm.
        ApplicationModel::AdCurrency(-11);
        ADD_FAILURE() << "no error for a negative balance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Currency=-1");
    }
    EXPECT_EQ(ApplicationModel::UserData().Currency(), 10);
    EXPECT_EQ(_services.SavedRecord().C, 10);
    // 10 + 2147483647 does not fit a 32-bit int, so the sum must be refused and not wrap into a
    // stored balance.
    EXPECT_THROW(ApplicationModel::AdCurrency(2147483647), std::logic_error);
    // Spending the exact balance is allowed: zero is the lowest valid amount.
    EXPECT_TRUE(ApplicationModel::AdCurrency(-10));
    EXPECT_EQ(_services.SavedRecord().C, 0);
}

TEST_F(ApplicationModelTest, CommitScoreKeepsTheBestAndSavesOnlyABetterOne) {
    Start(UserDataDal{0, 0, {StageDal{"Forrest", {100, 0}}}});
    // Unsaved in memory: shows whether a commit saved.
    ApplicationModel::UserDataProxy()->SetCurrency(5);

    // An equal score is not an improvement, so neither 100 nor 99 triggers a save, and the record
    // keeps currency 0.
    EXPECT_FALSE(ApplicationModel::CommitScore(Level(0, 0), 100));
    EXPECT_FALSE(ApplicationModel::CommitScore(Level(0, 0), 99));
    EXPECT_EQ(_services.SavedRecord().C, 0);

    EXPECT_TRUE(ApplicationModel::CommitScore(Level(0, 0), 300));
    EXPECT_EQ(Level(0, 0).UserScore(), 300);
    // A save writes the whole record, which is why the unsaved currency of 5 arrives together with
    // the new score.
    EXPECT_EQ(_services.SavedRecord(), (UserDataDal{0, 5, {StageDal{"Forrest", {300, 0}}}}));
}

TEST_F(ApplicationModelTest, OnlyProgressLevelsWithAPresetCanBeCommitted) {
    std::vector<StageDal> stages = {Unlocked("Forrest", 9), Unlocked("Cardboard", 9),
                                    Unlocked("Hand-edited", 1)};
    stages[0].Ls.push_back(0);  // a tenth level that the story does not have
    Start(UserDataDal{0, 0, stages});
    // Three separate refusals: a level of a foreign kind, a tenth level in a stage of nine, and a
    // stage the story does not contain. Progress read from disk may hold the last two, so indices
    // cannot be assumed to have a preset.
    EXPECT_THROW(ApplicationModel::CommitScore(ForeignLevel(Level(0, 0).Stage()), 5),
                 std::invalid_argument);
    EXPECT_THROW(ApplicationModel::CommitScore(Level(0, 9), 5), std::out_of_range);
    EXPECT_THROW(ApplicationModel::CommitScore(Level(2, 0), 5), std::out_of_range);
    // The extra entries survive untouched: a refused commit neither saves a score nor trims the
    // record.
    EXPECT_EQ(_services.SavedRecord(), (UserDataDal{0, 0, stages}));
}

TEST_F(ApplicationModelTest, PresetsMatchProgressLevelsByPosition) {
    Start(UserDataDal{0, 0, {Unlocked("Forrest", 9), Unlocked("Cardboard", 4)}});
    // Index 3 is the fourth level. The stage and level indices select the preset; the scores in
    // the progress play no part.
    const auto forrest3 = ApplicationModel::GetPreset(Level(0, 3));
    EXPECT_EQ(forrest3->Stage().Name(), "Forrest");
    EXPECT_EQ(forrest3->TargetScore(), 500);
    EXPECT_EQ(ApplicationModel::GetPreset(Level(1, 3))->Milestones()[0]->Name, "M3");

    // Without an argument the current level is used, and asking before one is set is an error.
    EXPECT_THROW((void)ApplicationModel::GetPreset(), std::logic_error);
    ApplicationModel::SetCurrentLevel(&Level(1, 2));
    EXPECT_EQ(ApplicationModel::GetPreset()->TargetScore(), 400);
    // Null clears the choice again.
    ApplicationModel::SetCurrentLevel(nullptr);
    EXPECT_EQ(ApplicationModel::CurrentLevel(), nullptr);

    const auto highscore = ApplicationModel::GetHighscorePreset();
    EXPECT_EQ(highscore->Stage().Name(), "Forrest");
    EXPECT_EQ(highscore->TargetScore(), -1);
    EXPECT_EQ(highscore->Milestones().size(), 10u);
}

// The home scene re-reads the progress at each start while the levels menu may still hold the
// current level of the previous read.
TEST_F(ApplicationModelTest, ALevelKeptAcrossARereadStaysValidAndCommitsToTheCurrentProgress) {
    Start(UserDataDal{0, 0, {StageDal{"Forrest", {100, 0}}}});
    ApplicationModel::SetCurrentLevel(&Level(0, 1));
    // Holding this pointer across the re-read is the point of the test: the level must stay
    // readable after the model has replaced its progress.
    const auto kept = ApplicationModel::CurrentLevel();
    const auto preset = ApplicationModel::GetPreset();

    ApplicationModel::Initialize();
    test::GameDataServices::RunPending();
    // Confirms that the level really belongs to the earlier read; otherwise the checks below would
    // prove nothing.
    ASSERT_NE(&kept->Stage().Story(), &ApplicationModel::UserData());
    EXPECT_EQ(kept->UserScore(), 0);
    EXPECT_EQ(preset->TargetScore(), 250);

    // The commit finds the matching level by position in the present progress: the old level {0,
    // 1} updates the new {0, 1}, from 0 to 260.
    EXPECT_TRUE(ApplicationModel::CommitScore(*kept, 260));
    EXPECT_EQ(Level(0, 1).UserScore(), 260);
    const auto unlocked = ApplicationModel::UnlockNextLevel(*kept);
    ASSERT_NE(unlocked, nullptr);
    // The result belongs to the present progress although an old level was passed in. Level {0, 1}
    // was the last of two, so a third entry appears and the scores become {100, 260, 0}.
    EXPECT_EQ(&unlocked->Stage().Story(), &ApplicationModel::UserData());
    EXPECT_EQ(_services.SavedRecord().S[0].Ls, (std::vector<int>{100, 260, 0}));
}

TEST_F(ApplicationModelTest, ANewHighscoreIsCountedReportedAndSaved) {
    Start();
    // Zero does not beat the initial best of zero, so nothing is reported.
    EXPECT_FALSE(ApplicationModel::CommitHighscore(0));
    EXPECT_TRUE(test::QueuedAnalyticsEvents("standard", "level_up").empty());

    EXPECT_TRUE(ApplicationModel::CommitHighscore(1));
    const auto levelUps = test::QueuedAnalyticsEvents("standard", "level_up");
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(levelUps[0].parameters),
              (nlohmann::json{{"new_level_index", 1}}));
    // Saved before any pending work has run, so the local best does not depend on the
    // leaderboard's answer.
    EXPECT_EQ(_services.SavedRecord().Hs, 1);

    ILeaderboardService& leaderboard = PlatformServices::Instance().Leaderboard();
    EXPECT_FALSE(leaderboard.LeaderboardUiShown()) << "only once the report has succeeded";
    // Delivers the result of the report, which in turn brings up the leaderboard.
    test::GameDataServices::RunPending();
    EXPECT_TRUE(leaderboard.LeaderboardUiShown());
    std::vector<LeaderboardScore> scores;
    // Loading answers later as well, so the pending work is run once more before the scores are
    // read.
    leaderboard.LoadScores(SocialHelper::LeaderboardId,
                           [&scores](const auto& loaded) { scores = loaded; });
    test::GameDataServices::RunPending();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 1);
}

// The online best of this player, reported by an earlier run of the game.
void ReportOnline(const test::GameDataServices& services, std::int64_t score) {
    // A separate set of services over the same options stands for the earlier run: what it reports
    // is found by the services installed afterwards.
    const auto earlier = PlatformServices::CreateDesktop(services.Options());
    earlier->Leaderboard().Activate();
    earlier->Leaderboard().Authenticate(nullptr);
    earlier->Leaderboard().ReportScore(score, SocialHelper::LeaderboardId, nullptr);
    // Runs until nothing is pending, since finished work may queue more. Stopping after one pass
    // could leave the report undone.
    while (earlier->MainThread().RunPending() > 0) {
    }
}

TEST(ApplicationModelSignInTest, ReconcilesTheLocalBestWithTheOnlineOne) {
    const struct {
        // Empty means the player has no online score. The higher side wins: 500 online raises a
        // local 300, and a local 300 raises 200 online. A local 0 with nothing online is not
        // reported.
        std::optional<int> online;
        int local;
        int localAfter;
        std::optional<std::int64_t> onlineAfter;
    } cases[] = {
        {500, 300, 500, 500},
        {200, 300, 300, 300},
        {300, 300, 300, 300},
        {std::nullopt, 300, 300, 300},
        {std::nullopt, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        test::GameDataServices services;
        if (c.online) {
            // Must happen before this case's services start and sign in, which is when the two
            // scores are compared.
            ReportOnline(services, *c.online);
        }
        services.WriteRecord(UserDataDal{c.local, 0, {}});
        services.InstallStarted();
        const test::LogRecorder log;
        ApplicationModel::Initialize();
        test::GameDataServices::RunPending();

        EXPECT_EQ(ApplicationModel::UserData().HighScore(), c.localAfter) << c.local;
        EXPECT_EQ(services.SavedRecord().Hs, c.localAfter) << c.local;
        // Expected only when the local value changed, which of these cases is 300 becoming 500.
        EXPECT_EQ(log.Contains(LogKind::Info, "Local Highscore updated"), c.localAfter != c.local);
        // This message carries the value from before the reconciliation.
        EXPECT_TRUE(log.Contains(LogKind::Info, "Local Highscore: " + std::to_string(c.local)));
        std::optional<std::int64_t> online;
        // Reads the online side back through the helper; a missing score arrives as an empty
        // optional.
        SocialHelper::LoadHighScore([&online](const std::optional<LeaderboardScore>& score) {
            online = score ? std::optional(score->value) : std::nullopt;
        });
        test::GameDataServices::RunPending();
        EXPECT_EQ(online, c.onlineAfter) << c.local;
    }
}

TEST_F(ApplicationModelTest, SignInAnswersAndLogsTheServiceState) {
    // Created before Start, because the messages are written during sign-in.
    const test::LogRecorder log;
    Start();
    EXPECT_TRUE(log.Contains(LogKind::Info, "SocialHelper.IsSupported = True"));
    EXPECT_TRUE(log.Contains(LogKind::Info, "SocialHelper.IsAuthenticated = True"));

    std::vector<std::pair<bool, std::string>> answers;
    // The player is already signed in, so the callback runs within the call and no pending work
    // has to be run first.
    ApplicationModel::AuthenticateUser([&answers](bool success, const std::string& message) {
        answers.emplace_back(success, message);
    });
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, "Already logged in."}}));
}

TEST(ApplicationModelSignInTest, AnUnsupportedServiceIsNotAsked) {
    test::GameDataServices services;
    // A folder where the leaderboard's file should be: the service cannot run.
    std::filesystem::create_directories(services.DataPath() / LeaderboardService::FileName);
    // Follows the creation of the folder, because the service must meet the obstacle when it
    // starts.
    services.InstallStarted();
    std::vector<std::pair<bool, std::string>> answers;
    // Even without a usable service the callback is answered, once and immediately, so a caller
    // waiting for it is not left hanging.
    ApplicationModel::AuthenticateUser([&answers](bool success, const std::string& message) {
        answers.emplace_back(success, message);
    });
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "Not supported."}}));
}

}  // namespace
}  // namespace mm::game
