#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Stopwatch.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/ReturnAction.h"
#include "game/presentation/UiBase.h"

namespace mm::game {

class GameOverMenu;
class GoalIntroView;
class ILevelPreset;
class RunController;
class RunView;
class ScoreMenu;

// The controller of the level mode's scene "Play": the goal intro, then sessions of three runs
// of the current level, each run ended by a snap or the clock, a rewarded continue offered after
// it when an advert can be shown, the score after it, the judgement after the third run (a pass
// unlocks the next level, a fail offers an extra run for currency or a new session), adverts at
// fixed points and the way back home. It alone connects the run controller with the menus.
//
// The scene's menu controller (the first active one on or below this object) holds exactly one
// goal intro (its First), run view, game-over menu and score menu in its Menus; anything else
// stops the set-up.
class UiPlay : public UiBase {
public:
    static constexpr int RunPriceDefault = 10;
    static constexpr int RewardDefault = 10;
    static constexpr char BackHomeAdDefault[] = "Video";
    static constexpr char NextRunAdDefault[] = "Interstitial";
    static constexpr char NextSessionAdDefault[] = "Video";
    // The remote settings.
    static constexpr char RunPriceKey[] = "RunPrice";
    static constexpr char RewardKey[] = "Reward";
    static constexpr char BackHomeAdKey[] = "BackHomeAd";
    static constexpr char NextRunAdKey[] = "NextRunAd";
    static constexpr char NextSessionAdKey[] = "NextSessionAd";
    // Runs in a session before it is judged; one bought extra run may follow a fail.
    static constexpr int SessionRuns = 3;
    // The game-over notification's time on screen, in game seconds.
    static constexpr float GameOverSeconds = 2.0f;
    // The time starts blinking at this many seconds left.
    static constexpr int TimeBlinksAt = 5;
    static constexpr char SceneName[] = "Play";

    // A judged session, as the player played it.
    struct Session {
        // Every run's score in play order, a bought extra run's included.
        std::vector<int> Runs;
        // The judged total, without the lowest result when an extra run was bought.
        int Total = 0;
        int Target = 0;
        bool Passed = false;
        bool ExtraRun = false;
        // Runs continued after a watched rewarded advert.
        int Continues = 0;
    };

    // The scene's run controller; a setting of the scene.
    Ref<game::RunController> RunController;
    // Raised as each session is judged, for whoever watches the play (the simulation's figures).
    Event<const Session&> OnSessionJudged;

protected:
    // Finds the menus and reads the remote settings.
    void Awake() override;
    // Starts the scene's flow.
    void Start() override;

private:
    using Accumulator = std::function<int(int)>;

    static FrameTask Starting(Ref<UiPlay> self);
    void wireListeners();
    // Starts `task` on this controller and goes on.
    void start(FrameTask task);

    void resetScoreMenu();
    FrameTask ToScoreMenu();
    FrameTask ToRunView();
    FrameTask ToSnapMenu();
    FrameTask ToTimeoutMenu();
    static FrameTask ToMenu(Ref<UiPlay> self, Menu* next, MenuController::PrepareFunction prepare);
    bool IsCompleted(int& total) const;
    static FrameTask showScore(Ref<UiPlay> self);
    void showFinalScore(int total, bool completed);
    static FrameTask gameOverHandler(Ref<UiPlay> self, bool snap);
    static FrameTask watchAdHandler(Ref<UiPlay> self);
    static FrameTask nextRun(Ref<UiPlay> self, FrameTask startCondition, FrameTask waitOnAd,
                             int runPrice);
    static FrameTask nextRunWithHelp(Ref<UiPlay> self);
    static FrameTask nextSession(Ref<UiPlay> self, FrameTask startCondition, FrameTask waitOnAd,
                                 bool showHelp);
    void newRun();
    void collectHandler(int value);
    void onMenuChangeHandler(MenuController::MenuChangeEventArgs& arg);

    void spend(int runPrice);
    std::shared_ptr<const ILevelPreset> level() const;
    int levelIndex() const;
    int lastTotal() const;

    Ref<MenuController> _menuController;
    Ref<game::RunView> _runView;
    Ref<game::GameOverMenu> _gameOverMenu;
    Ref<game::ScoreMenu> _scoreMenu;
    Ref<GoalIntroView> _goalIntro;
    std::vector<Accumulator> _runs;
    std::string _backHomeAd;
    std::string _nextSessionAd;
    std::string _nextRunAd;
    int _runPrice = RunPriceDefault;
    int _reward = RewardDefault;
    Stopwatch _runWatch;
    Session _session;
    // The back button's action until the next change of menu.
    ReturnAction _return{*this};
};

}  // namespace mm::game
