#pragma once

#include "engine/tasks/FrameTask.h"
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

    // Interactable again after the click that made it not, shown at rest (a disable and enable
    // clears a pressed or highlighted look) and its animator back to "Normal".
    static void ResetButton(Button& button);
};

}  // namespace mm::game
