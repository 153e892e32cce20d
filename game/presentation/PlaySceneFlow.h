#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "game/presentation/Menu.h"
#include "game/presentation/MenuController.h"

namespace mm::game {

// What the two play scenes ("Play" and "Highscore") do alike around their runs: changing menus
// with a chosen preparation, the game-over notification, the question whether to go home and
// the way there. The tasks hold what they use by Ref and end early once it is gone.
class PlaySceneFlow {
public:
    static constexpr const char* HomeScene = "Home";
    static constexpr const char* ReturnHomeQuestion = "Return to home menu?";
    static constexpr const char* Yes = "YES";
    static constexpr const char* No = "NO";
    // Game seconds the game-over notification stays before the next menu.
    static constexpr float GameOverSeconds = 2.0f;

    PlaySceneFlow() = delete;

    // The game over menu's snap and time-out variants; a menu without the variant prepares
    // nothing.
    static const MenuController::PrepareFunction SnapPreparation;
    static const MenuController::PrepareFunction TimeoutPreparation;

    // Sets the controller's preparation (nothing: the menu's own) and changes to `menu`.
    static FrameTask ToMenu(Ref<MenuController> controller, Ref<Menu> menu,
                            MenuController::PrepareFunction prepare = nullptr);
    // Waits while the task of `handle` runs.
    static FrameTask WaitWhileRunning(TaskHandle handle);
    // The game-over notification, snap or time-out, for GameOverSeconds of game time.
    static FrameTask ShowGameOver(bool snapped);
    // Whether the game over menu can offer the rewarded continue: always in a development
    // build, else when a rewarded advert is ready.
    static bool CanOfferReward();
    // The game paused under "Return to home menu?"; yes leaves for the home scene (the pop-ups
    // stopped and the current level cleared), no resumes the game as it was.
    static FrameTask BackHomeMessage(Ref<MenuController> controller, std::string backHomeAd,
                                     std::string loadingText);
    // Takes the action bar's areas and the current menu out, shows the back-home advert and
    // loads the home scene behind the loading notification, at normal speed and pitch.
    static FrameTask ToHomeScene(Ref<MenuController> controller, std::string backHomeAd,
                                 std::string loadingText);
};

}  // namespace mm::game
