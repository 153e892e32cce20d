#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace mm::game {

// What the play scenes' menus do alike to the action bar's areas and to their buttons.
class MenuHelper {
public:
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
