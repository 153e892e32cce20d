#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/MenuController.h"

namespace mm::game {

class RunController;
class RunView;

// What the play scenes and their menus do alike: the action bar's areas, the buttons, the
// notifications, the changes of menu and the way home.
class MenuHelper {
public:
    static constexpr char HomeScene[] = "Home";
    static constexpr char ReturnHomeQuestion[] = "Return to home menu?";
    static constexpr char Yes[] = "YES";
    static constexpr char No[] = "NO";

    // Whether the area is in (its canvas group interactable); an area the scene lacks is out.
    static bool IsIn(const CanvasGroup* area) { return area != nullptr && area->Interactable(); }

    // Brings in the currency and the options, each only if it is out.
    static void ShowCurrencyAndOptions();
    // Takes out the currency and the options, each only if it is in.
    static void HideCurrencyAndOptions();

    // Flashes the game-over notification of a snap or a time-out for `gameSeconds` of game time
    // and ends when it has started closing (or at once on a scene without one).
    static FrameTask ShowGameOver(bool snap, float gameSeconds);
    // The loading notification while `condition` runs; ends with the condition.
    static FrameTask ShowLoading(std::string message, FrameTask condition);

    // The game over menu's preparation for a snap (ISnapMenu) or a time-out (ITimeoutMenu); a
    // menu without that variant prepares nothing.
    static MenuController::PrepareFunction GameOverPreparation(bool snap);
    // Sets the controller's preparation (none: the menu's own) and changes to `next`.
    static FrameTask ToMenu(Ref<MenuController> controller, Ref<Menu> next,
                            MenuController::PrepareFunction prepare = nullptr);
    // Whether the game over menu may offer the rewarded continue: always in a development
    // build, otherwise when a rewarded advert is ready.
    static bool CanOfferReward();
    // "Return to home menu?" with the game paused. Yes stops the pop-ups, clears the current
    // level and leaves (ToHomeScene); no gives the game back the time scale it had.
    static FrameTask BackHomeMessage(Ref<MenuController> controller, std::string backHomeAd,
                                     std::string loadingMessage);
    // Takes the action bar's areas and the current menu out, shows the `backHomeAd` advert when
    // one is ready and loads "Home" behind the loading notification with the localized
    // `loadingMessage`. The home scene starts at normal speed and pitch also when this one was
    // paused or in slow motion, as nothing there would set them back.
    static FrameTask ToHomeScene(Ref<MenuController> controller, std::string backHomeAd,
                                 std::string loadingMessage);

    // Forwards the run's hits, multiplier countdown and time left (blinking from
    // `timeBlinksAt` seconds) to the view, and the view's hit-bar values to the run.
    static void ForwardRunToView(RunController& run, Ref<RunView> view, int timeBlinksAt);

    // Interactable again after the click that made it not, shown at rest (a disable and enable
    // clears a pressed or highlighted look) and its animator back to "Normal".
    static void ResetButton(Button& button);

private:
    // Queues a notification with `condition` and waits until the condition has ended; ends at
    // once when the scene has no such notification to show.
    static FrameTask ShowAndWait(std::function<TaskHandle(FrameTask)> show, FrameTask condition);
    static FrameTask Flagging(FrameTask task, std::shared_ptr<bool> ended);
};

}  // namespace mm::game
