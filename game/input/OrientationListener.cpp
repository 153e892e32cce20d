#include "game/input/OrientationListener.h"

#include <vector>

#include "engine/input/Screen.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/OverlayCanvas.h"

namespace mm::game {

void OrientationListener::OrientationChangeHandlers::Invoke(ScreenOrientation orientation) const {
    // A copy: handlers may add or remove handlers while they are told.
    const std::vector<Entry> handlers = Entries();
    ForEachLive(handlers, [orientation](IOrientationHandler& handler) {
        handler.OrientationHandler(orientation);
    });
}

void OrientationListener::AddOrientationHandler(IOrientationHandler& handler) {
    Instance()._handlers.AddOnce(handler);
}

void OrientationListener::RemoveOrientationHandler(IOrientationHandler& handler) {
    Instance()._handlers.Remove(handler);
}

// Without a listener there is nothing to remove; one made here would outlive the scene and
// stand in for the next scene's own.
void OrientationListener::RemoveAllHandlers() {
    if (OrientationListener* listener = Existing()) {
        listener->_handlers.Clear();
    }
}

void OrientationListener::ScanForHandlers(const Scene& scene) {
    for (IOrientationHandler* handler :
         ComponentHelper::GetComponentsInScene<IOrientationHandler>(scene, true)) {
        AddOrientationHandler(*handler);
    }
}

void OrientationListener::Start() {
    _orientation = Screen::Orientation();
    EnsureOverlayCanvas(GetSceneObject());
    StartFrameTask(watch());
}

FrameTask OrientationListener::watch() {
    for (;;) {
        const ScreenOrientation orientation = Screen::Orientation();
        if (orientation != ScreenOrientation::Unknown && orientation != _orientation) {
            _orientation = orientation;
            _handlers.Invoke(orientation);
        }
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace mm::game
