/*
 * Connects the input and device listeners to scene loads and unloads, once per engine. The
 * constructor does this, ahead of Awake, and the hooks are static functions, so they do not depend
 * on the controller that happened to add them.
 */
#include "game/presentation/UiBase.h"

#include "engine/core/ListenerId.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/input/InputListener.h"
#include "game/input/OrientationListener.h"
#include "game/input/PinchListener.h"
#include "game/input/ResolutionListener.h"
#include "game/input/SwipeListener.h"
#include "game/input/UiCamera.h"

namespace mm::game {

namespace {

struct HandlerState {
    ListenerId Loaded;
};

}  // namespace

void UiBase::OnSceneLoaded(Scene& scene) {
    OrientationListener::ScanForHandlers(scene);
    ResolutionListener::ScanForHandlers(scene);
    SwipeListener::ScanForHandlers(scene);
    PinchListener::ScanForHandlers(scene);
    InputListener::ScanForControls(scene);
    UiCamera::ScanForCanvases(scene);
}

void UiBase::OnSceneUnloaded(Scene&) {
    OrientationListener::RemoveAllHandlers();
    ResolutionListener::RemoveAllHandlers();
    SwipeListener::RemoveAllHandlers();
    PinchListener::RemoveAllHandlers();
}

UiBase::UiBase() {
    RegisterSceneHandlers();
}

void UiBase::Awake() {
    Screen::SetFullScreen(false);
}

void UiBase::RegisterSceneHandlers() {
    if (!Engine::Exists()) {
        return;
    }
    SceneManager& scenes = SceneManager::Current();
    // The id is kept with the engine and held by reference, so the assignment below is what later
    // controllers find. It stands for both listeners, which therefore have to be added together.
    ListenerId& loaded = Engine::Current().Local<HandlerState>().Loaded;
    if (scenes.OnSceneLoaded().HasListener(loaded)) {
        return;
    }
    loaded = scenes.OnSceneLoaded().AddListener(&UiBase::OnSceneLoaded);
    scenes.OnSceneUnloaded().AddListener(&UiBase::OnSceneUnloaded);
}

}  // namespace mm::game
