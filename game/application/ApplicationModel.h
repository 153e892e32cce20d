#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/LeaderboardScore.h"
#include "game/application/SocialHelper.h"
#include "game/labyrinth/BuilderSettings.h"

namespace mm::game {

class ILevelPreset;
class IUserLevel;
class IUserStory;
class LevelProxy;
class StoryPreset;
class UserDataProxy;

// The hub between the menus and the game data: the level story, the player's progress, the level
// being played, and the rules that change progress. Main thread only; needs the installed
// PlatformServices.
//
// Levels and presets are handed out as shared handles that keep their whole story alive, so a
// level kept across a re-read of the progress stays valid. Changes always go to the current
// progress: a level of an earlier read stands for the level at the same position.
class ApplicationModel {
public:
    ApplicationModel() = delete;

    // Builds the level story, re-reads the progress from the save file (unlocking the first stage
    // on a fresh record) and signs the player in to the leaderboard.
    static void Initialize();
    // Unlocks (and saves) the first stage of the level story when `userData` has none.
    static std::shared_ptr<game::UserDataProxy> Initialize(
        std::shared_ptr<game::UserDataProxy> userData);

    // Throw std::logic_error before Initialize.
    static std::shared_ptr<const game::StoryPreset> StoryPreset();
    static std::shared_ptr<game::UserDataProxy> UserDataProxy();
    static const IUserStory& UserData();

    // None at start.
    static std::shared_ptr<const IUserLevel> CurrentLevel();
    // The level at the position of `level` in the current progress; null clears it. Throws
    // std::invalid_argument for a level that is not a progress level, std::out_of_range for a
    // position that is not unlocked.
    static void SetCurrentLevel(const IUserLevel* level);

    static void AuthenticateUser(SocialHelper::AuthenticateCallback callback);
    static void AuthenticateCallback(bool success, const std::string& message);

    // The preset at the level's stage and level position. Throws std::out_of_range when the
    // level story has none there, std::logic_error without a current level.
    static std::shared_ptr<const ILevelPreset> GetPreset();
    static std::shared_ptr<const ILevelPreset> GetPreset(const IUserLevel& level);
    // Level 0 of stage 0 of a newly made highscore story.
    static std::shared_ptr<const ILevelPreset> GetHighscorePreset();
    static BuilderSettings GetDefaultBuilder(const ILevelPreset& preset);

    // Adds `currency` (negative to spend) and saves. A balance that would drop below 0 (or leave
    // the int range) throws std::logic_error "Currency={0}", with nothing changed or saved.
    static bool AdCurrency(int currency);
    // Records `score` as the level's best when it beats it, then saves: true when it did (even if
    // the save failed), false when the stored best is already at least `score`. Throws
    // std::invalid_argument for a level that is not a progress level, std::out_of_range for one
    // without a preset.
    static bool CommitScore(const IUserLevel& level, int score);
    // After a passed level: unlocks the next level, or the next stage's first level after the last
    // level of a stage, and answers it; none when nothing was unlocked (already unlocked, or the
    // story is finished). Never throws for outside causes (errors are logged); always saves.
    static std::shared_ptr<const IUserLevel> UnlockNextLevel(const IUserLevel& currentLevel);
    // A new best score of the highscore mode: reported to the leaderboard (whose screen opens
    // after a successful report) and saved. False when the local best is already at least
    // `score`; otherwise the save result.
    static bool CommitHighscore(int score);

    // Forgets the story, the progress and the current level.
    static void Reset();

private:
    struct Position {
        std::size_t stage;
        std::size_t level;
    };

    static game::UserDataProxy& progress(const char* call);
    static const game::StoryPreset& story(const char* call);
    static Position positionOf(const IUserLevel& level, const char* call);
    static std::shared_ptr<const ILevelPreset> presetAt(Position position);
    static std::shared_ptr<const IUserLevel> unlockAfter(const IUserLevel& currentLevel);
    static void reconcileHighScore(const std::optional<LeaderboardScore>& online);
};

}  // namespace mm::game
