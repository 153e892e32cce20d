/*
 * Takes a screenshot of the main camera on a key press, adding the Screenshot component where it
 * is missing. The added component stays on the camera and serves later presses too.
 */
#include "game/effects/ScreenshotShortcut.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/Screenshot.h"

namespace mm::game {

void ScreenshotShortcut::Update() {
    if (!Input::GetKeyDown(ShortcutKey)) {
        return;
    }
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Log::Warning("no camera draws to the screen, so there is nothing to take", ToString());
        return;
    }
    auto* screenshot = camera->GetComponent<Screenshot>();
    // Only a new component gets the screen's size; one already there keeps its own.
    if (screenshot == nullptr) {
        screenshot = &camera->GetSceneObject().AddComponent<Screenshot>();
        screenshot->Width = Screen::Width();
        screenshot->Height = Screen::Height();
    }
    screenshot->TakeScreenshot();
}

}  // namespace mm::game
