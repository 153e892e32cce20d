/*
 * Connects two buttons to a dialog's animator: Start adds the click listeners, and each later
 * click sets a trigger, "In" from the counter and "Out" from the close button.
 */
#include "game/preview/UiDemoController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mm::game {

void UiDemoController::Start() {
    if (Counter) {
        // The listener holds a Ref rather than a bare this, so a click after the controller is
        // gone does nothing.
        Counter->OnClick().AddListener([self = Ref<UiDemoController>(this)] {
            if (self) {
                self->onCounterClick();
            }
        });
    }
    if (Close) {
        // Captures the dialog as it is now; assigning Dialog after Start does not change what this
        // button closes.
        Close->OnClick().AddListener([dialog = Dialog] {
            if (dialog) {
                dialog->SetTrigger("Out");
            }
        });
    }
}

void UiDemoController::onCounterClick() {
    ++_clicks;
    Log::Info("UiDemo: the button was clicked " + std::to_string(_clicks) + " times");
    if (Text* caption = Counter ? Counter->GetComponentInChildren<Text>() : nullptr) {
        caption->SetText("Clicks: " + std::to_string(_clicks));
    }
    if (Dialog) {
        Dialog->SetTrigger("In");
    }
}

}  // namespace mm::game
