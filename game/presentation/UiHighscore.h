#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Stopwatch.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/ReturnAction.h"
#include "game/presentation/UiBase.h"

namespace mm::game {

class GameOverMenu;
class HighscoreMenu;
class RunController;
class RunView;

// The controller of the endless highscore scene: a run in the run view, seconds added for
// collecting, after its end the rewarded continue when an advert can be watched, then the final
// score against the stored best; from there the back button starts a new run after an advert,
// and during a run it asks whether to go home with the game paused.
//
// Scene contract: a run controller (the setting `RunController`), a menu controller on this
// object or below it whose Menus hold one RunView (its First), one GameOverMenu and one
// HighscoreMenu, an action bar and the pop-ups with the message dialog. A menu missing or
// doubled stops the set-up.
class UiHighscore final : public UiBase {
public:
    static constexpr int RewardDefault = 10;
    static constexpr int TimeAddCountDefault = 5;
    static constexpr const char* BackHomeAdDefault = "Video";
    static constexpr const char* NextRunAdDefault = "Interstitial";
    // The remote settings.
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* TimeAddCountKey = "TimeAddCount";
    static constexpr const char* BackHomeAdKey = "BackHomeAd";
    static constexpr const char* NextRunAdKey = "NextRunAd";
    // The analytics event of every session, with the session's number as "count".
    static constexpr const char* HighscoreCountEvent = "HighscoreCount";
    static constexpr const char* CountParameter = "count";
    static constexpr const char* LoadingText = "HOME...";
    // The most seconds one collect event adds.
    static constexpr int MostSecondsAdded = 3;
    // The time left blinks at this many seconds or fewer.
    static constexpr int TimeBlinksAt = 5;
    // The game-over notification's time on screen, in game seconds.
    static constexpr float GameOverSeconds = 2.0f;

    // The scene's run controller; a setting of the scene.
    Ref<game::RunController> RunController;

protected:
    void Awake() override;
    void Start() override;

private:
    static FrameTask StartRoutine(Ref<UiHighscore> self);
    static FrameTask ShowScore(Ref<UiHighscore> self);
    static FrameTask GameOverHandler(Ref<UiHighscore> self, bool snapped);
    static FrameTask WatchAdHandler(Ref<UiHighscore> self);
    static FrameTask NextRun(Ref<UiHighscore> self, FrameTask startCondition, FrameTask waitOnAd);
    static FrameTask NextRunWithHelp(Ref<UiHighscore> self);
    static FrameTask NextSession(Ref<UiHighscore> self, FrameTask startCondition,
                                 FrameTask waitOnAd, bool showHelp);

    void findMenus();
    void wireRun();
    FrameTask ToHighscoreMenu();
    FrameTask ToRunView();
    FrameTask ToGameOverMenu(bool snapped);
    bool IsHighscore(int& total) const;
    int getScore() const;
    void newRun();
    void collectHandler(int value);
    void onMenuChangeHandler(const MenuController::MenuChangeEventArgs& arg);

    Ref<MenuController> _menuController;
    Ref<RunView> _runView;
    Ref<GameOverMenu> _gameOverMenu;
    Ref<HighscoreMenu> _highscoreMenu;
    std::function<int(int)> _run;
    std::string _backHomeAd;
    std::string _nextRunAd;
    int _reward = RewardDefault;
    int _timeAddCount = TimeAddCountDefault;
    std::optional<Stopwatch> _runWatch;
    int _collected = 0;
    ReturnAction _return{*this};
};

}  // namespace mm::game
