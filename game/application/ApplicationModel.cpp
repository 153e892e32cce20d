/*
 * Keeps the story, the progress and the current level in one static state and ties them together
 * by position: a level is turned into a stage and a level index, which find its preset in the
 * story and its entry in the progress. Initialize has to run before calls that touch either; the
 * private progress and story accessors otherwise throw an error naming the caller. Changes to the
 * progress are checked first, then made, then saved. Leaderboard answers arrive through callbacks,
 * where reconcileHighScore merges the online score with the local one.
 */
#include "game/application/ApplicationModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/DefaultBuilders.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IStagePreset.h"
#include "game/application/LevelProxy.h"
#include "game/application/SocialHelper.h"
#include "game/application/StageProxy.h"
#include "game/application/StoryHelper.h"
#include "game/application/StoryPreset.h"
#include "game/application/UserDataProxy.h"

namespace mm::game {

namespace {

struct ModelState {
    std::shared_ptr<const StoryPreset> story;
    std::shared_ptr<UserDataProxy> userData;
    std::shared_ptr<const IUserLevel> currentLevel;
};

// Built on first use, so it does not depend on the initialisation order of other statics.
ModelState& State() {
    static ModelState s_state;
    return s_state;
}

// As the platform's own formatting writes a boolean.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

IAnalyticsService& Analytics() {
    return PlatformServices::Instance().Analytics();
}

}  // namespace

void ApplicationModel::Initialize() {
    // The order matters: the overload below reads the first stage's name from the story, and the
    // sign-in may lead to reconcileHighScore, which needs the progress.
    State().story = game::StoryPreset::GetLatest();
    State().userData = Initialize(game::UserDataProxy::GetLatest());
    AuthenticateUser(AuthenticateCallback);
}

std::shared_ptr<UserDataProxy> ApplicationModel::Initialize(
    std::shared_ptr<game::UserDataProxy> userData) {
    if (userData->Stages().empty()) {
        userData->AddStage(story("ApplicationModel::Initialize").Stages().front()->Name());
        (void)userData->Save();
    }
    return userData;
}

std::shared_ptr<const StoryPreset> ApplicationModel::StoryPreset() {
    story("ApplicationModel::StoryPreset");
    return State().story;
}

std::shared_ptr<UserDataProxy> ApplicationModel::UserDataProxy() {
    // Called only for its check; the shared handle itself comes from the state.
    progress("ApplicationModel::UserDataProxy");
    return State().userData;
}

const IUserStory& ApplicationModel::UserData() {
    return progress("ApplicationModel::UserData");
}

std::shared_ptr<const IUserLevel> ApplicationModel::CurrentLevel() {
    return State().currentLevel;
}

void ApplicationModel::SetCurrentLevel(const IUserLevel* level) {
    if (level == nullptr) {
        State().currentLevel = nullptr;
        return;
    }
    const Position at = positionOf(*level, "ApplicationModel::SetCurrentLevel");
    State().currentLevel =
        progress("ApplicationModel::SetCurrentLevel").ShareLevel(at.stage, at.level);
}

void ApplicationModel::AuthenticateUser(SocialHelper::AuthenticateCallback callback) {
    if (!SocialHelper::IsSupported()) {
        callback(false, "Not supported.");
        return;
    }
    // This path loads no high score; reconciling follows only a sign-in made by the call below.
    if (SocialHelper::IsAuthenticated()) {
        callback(true, "Already logged in.");
        return;
    }
    SocialHelper::Authenticate([callback](bool success, const std::string& message) {
        if (success) {
            SocialHelper::LoadHighScore(reconcileHighScore);
        }
        callback(success, message);
    });
}

void ApplicationModel::AuthenticateCallback(bool, const std::string&) {
    Log::Info("SocialHelper.IsSupported = " + BoolText(SocialHelper::IsSupported()));
    Log::Info("SocialHelper.IsAuthenticated = " + BoolText(SocialHelper::IsAuthenticated()));
}

std::shared_ptr<const ILevelPreset> ApplicationModel::GetPreset() {
    // A copy of the handle, so the level stays alive during the lookup even if the current level
    // is replaced.
    const std::shared_ptr<const IUserLevel> current = State().currentLevel;
    if (!current) {
        throw std::logic_error(
            "ApplicationModel::GetPreset: there is no current level; set one "
            "with SetCurrentLevel first");
    }
    return GetPreset(*current);
}

std::shared_ptr<const ILevelPreset> ApplicationModel::GetPreset(const IUserLevel& level) {
    return presetAt(positionOf(level, "ApplicationModel::GetPreset"));
}

std::shared_ptr<const ILevelPreset> ApplicationModel::GetHighscorePreset() {
    std::shared_ptr<const game::StoryPreset> highscore = game::StoryPreset::GetHighscore();
    const ILevelPreset* level = highscore->Stages().front()->Levels().front();
    // The aliasing constructor makes a handle that points at the level but owns the whole story.
    // The raw pointer is fetched beforehand, because the move empties `highscore`.
    return {std::move(highscore), level};
}

BuilderSettings ApplicationModel::GetDefaultBuilder(const ILevelPreset& preset) {
    return DefaultBuilders::GetDefaultBuilder(preset);
}

bool ApplicationModel::AdCurrency(int currency) {
    game::UserDataProxy& userData = progress("ApplicationModel::AdCurrency");
    // Summed in 64 bits so that the range test sees the true result: 2147483647 + 1 gives
    // 2147483648 and is refused instead of overflowing, and 30 - 50 throws "Currency=-20".
    const std::int64_t balance = std::int64_t{userData.Currency()} + currency;
    if (balance < 0 || balance > INT_MAX) {
        throw std::logic_error("Currency=" + std::to_string(balance));
    }
    userData.SetCurrency(static_cast<int>(balance));
    return userData.Save();
}

bool ApplicationModel::CommitScore(const IUserLevel& level, int score) {
    const Position at = positionOf(level, "ApplicationModel::CommitScore");
    presetAt(at);  // a level without a preset fails here
    game::UserDataProxy& userData = progress("ApplicationModel::CommitScore");
    LevelProxy& stored = userData.StageAt(at.stage).LevelAt(at.level);
    // An equal score is no improvement: with 120 stored, 120 answers false without saving and 121
    // is recorded.
    if (stored.UserScore() >= score) {
        return false;
    }
    stored.SetUserScore(score);
    (void)userData.Save();
    return true;
}

std::shared_ptr<const IUserLevel> ApplicationModel::UnlockNextLevel(
    const IUserLevel& currentLevel) {
    // Stands outside the try, so a call before Initialize throws to the caller instead of being
    // logged.
    game::UserDataProxy& userData = progress("ApplicationModel::UnlockNextLevel");
    std::shared_ptr<const IUserLevel> unlocked;
    try {
        // A failure in here leaves `unlocked` empty, and the save below still runs, which also
        // writes earlier unsaved changes.
        unlocked = unlockAfter(currentLevel);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    (void)userData.Save();
    return unlocked;
}

bool ApplicationModel::CommitHighscore(int score) {
    game::UserDataProxy& userData = progress("ApplicationModel::CommitHighscore");
    if (userData.HighScore() >= score) {
        return false;
    }
    Analytics().LevelUp(score);
    // The local best is stored whether or not this report succeeds. After a failed one,
    // reconcileHighScore can send the score again following a later sign-in.
    SocialHelper::ReportScore(score, [](bool success) {
        if (success) {
            SocialHelper::ShowLeaderboardUI();
        }
    });
    userData.SetHighScore(score);
    return userData.Save();
}

void ApplicationModel::Reset() {
    State() = {};
}

// `call` is the name put into the error message, so the exception tells which call came too early.
UserDataProxy& ApplicationModel::progress(const char* call) {
    if (!State().userData) {
        throw std::logic_error(std::string(call) +
                               ": there is no progress; call ApplicationModel::Initialize first");
    }
    return *State().userData;
}

const StoryPreset& ApplicationModel::story(const char* call) {
    if (!State().story) {
        throw std::logic_error(std::string(call) +
                               ": there is no story; call ApplicationModel::Initialize first");
    }
    return *State().story;
}

ApplicationModel::Position ApplicationModel::positionOf(const IUserLevel& level, const char* call) {
    if (dynamic_cast<const LevelProxy*>(&level) == nullptr) {
        throw std::invalid_argument(std::string(call) +
                                    ": the level must be a progress level (LevelProxy)");
    }
    // Both indexes are counted within the level's own story, which may be an earlier read of the
    // progress. A negative index would turn into a huge std::size_t, which the bounds checks of
    // presetAt refuse.
    const int stage = StoryHelper::StageIndex(level.Stage().Story(), level.Stage());
    const int index = StoryHelper::LevelIndex(level);
    return {static_cast<std::size_t>(stage), static_cast<std::size_t>(index)};
}

std::shared_ptr<const ILevelPreset> ApplicationModel::presetAt(Position at) {
    const game::StoryPreset& levels = story("ApplicationModel::GetPreset");
    // The stage is tested first because the level test already indexes with it.
    if (at.stage >= levels.Stages().size() ||
        at.level >= levels.Stages()[at.stage]->Levels().size()) {
        throw std::out_of_range("ApplicationModel::GetPreset: the level story has no level " +
                                std::to_string(at.level) + " in stage " + std::to_string(at.stage));
    }
    return {State().story, levels.Stages()[at.stage]->Levels()[at.level]};
}

// Only passing the furthest unlocked level unlocks something. With 3 of 9 levels unlocked, passing
// index 2 gives nextLevel 3, which equals the unlocked count, so index 3 is added. Passing index 1
// gives 2 and answers null. Passing index 8 with all 9 unlocked goes on to the next stage.
std::shared_ptr<const IUserLevel> ApplicationModel::unlockAfter(const IUserLevel& currentLevel) {
    const Position at = positionOf(currentLevel, "ApplicationModel::UnlockNextLevel");
    game::UserDataProxy& userData = progress("ApplicationModel::UnlockNextLevel");
    StageProxy& stage = userData.StageAt(at.stage);
    const std::shared_ptr<const ILevelPreset> preset = presetAt(at);
    const IStagePreset& presetStage = preset->Stage();

    const int nextLevel = StoryHelper::LevelIndex(presetStage, *preset) + 1;
    if (nextLevel <= 0) {
        throw std::out_of_range("Level='" + std::to_string(nextLevel) + "'");
    }
    if (static_cast<std::size_t>(nextLevel) != stage.Levels().size()) {
        return nullptr;
    }
    if (static_cast<std::size_t>(nextLevel) < presetStage.Levels().size()) {
        // Reports the zero-based index of the level just passed, not of the one being unlocked.
        Analytics().LevelComplete(nextLevel - 1);
        stage.AddLevel();
        return userData.ShareLevel(at.stage, static_cast<std::size_t>(nextLevel));
    }

    const game::StoryPreset& levels = story("ApplicationModel::UnlockNextLevel");
    const int nextStage = StoryHelper::StageIndex(levels, presetStage) + 1;
    if (nextStage <= 0) {
        throw std::out_of_range("Stage='" + std::to_string(nextStage) + "'");
    }
    // The same test one step up: after stage 0, nextStage is 1 and must equal the number of
    // unlocked stages, else the next stage is already open.
    if (static_cast<std::size_t>(nextStage) != userData.Stages().size()) {
        return nullptr;
    }
    // Sent before the end-of-story test, so finishing the last stage is reported too, although
    // nothing is left to unlock.
    Analytics().LevelComplete(std::string_view(presetStage.Name()));
    if (static_cast<std::size_t>(nextStage) >= levels.Stages().size()) {
        return nullptr;
    }
    userData.AddStage(levels.Stages()[static_cast<std::size_t>(nextStage)]->Name());
    return userData.ShareLevel(static_cast<std::size_t>(nextStage), 0);
}

// Keeps the higher of the two scores on both sides. Local 40 and online 55 stores 55 locally;
// online 30, or no online score, reports 40; equal scores change nothing, and a local 0 is not
// reported. It runs as a callback, so errors, such as missing progress after Reset, are logged
// here.
void ApplicationModel::reconcileHighScore(const std::optional<LeaderboardScore>& online) {
    try {
        game::UserDataProxy& userData = progress("ApplicationModel::reconcileHighScore");
        const int local = userData.HighScore();
        Log::Info("Local Highscore: " + std::to_string(local));
        if (online && online->value >= local) {
            if (online->value > local) {
                // The online value is wider than an int, so 3000000000 is stored as 2147483647.
                userData.SetHighScore(
                    static_cast<int>(std::min<std::int64_t>(online->value, INT_MAX)));
                if (userData.Save()) {
                    Log::Info("Local Highscore updated");
                }
            }
            return;
        }
        if (local > 0) {
            // Has no completion handler, so unlike CommitHighscore it opens no leaderboard screen.
            SocialHelper::ReportScore(local, nullptr);
        }
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace mm::game
