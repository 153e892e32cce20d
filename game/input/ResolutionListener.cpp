#include "game/input/ResolutionListener.h"

#include <vector>

#include "engine/input/Screen.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/OverlayCanvas.h"

namespace mm::game {

void ResolutionListener::ResolutionChangeHandlers::Invoke(Resolution resolution) const {
    // A copy: handlers may add or remove handlers while they are told.
    const std::vector<Entry> handlers = Entries();
    ForEachLive(handlers, [resolution](IResolutionHandler& handler) {
        handler.ResolutionHandler(resolution);
    });
}

void ResolutionListener::AddResolutionHandler(IResolutionHandler& handler) {
    Instance()._handlers.AddOnce(handler);
}

void ResolutionListener::RemoveResolutionHandler(IResolutionHandler& handler) {
    Instance()._handlers.Remove(handler);
}

// Without a listener there is nothing to remove; one made here would outlive the scene and
// stand in for the next scene's own.
void ResolutionListener::RemoveAllHandlers() {
    if (ResolutionListener* listener = Existing()) {
        listener->_handlers.Clear();
    }
}

void ResolutionListener::ScanForHandlers(const Scene& scene) {
    for (IResolutionHandler* handler :
         ComponentHelper::GetComponentsInScene<IResolutionHandler>(scene, true)) {
        AddResolutionHandler(*handler);
    }
}

void ResolutionListener::Start() {
    _resolution = Screen::CurrentResolution();
    EnsureOverlayCanvas(GetSceneObject());
    StartFrameTask(watch());
}

FrameTask ResolutionListener::watch() {
    for (;;) {
        const int width = Screen::Width();
        const int height = Screen::Height();
        if (width != _resolution.Width && height != _resolution.Height) {
            _resolution = {width, height, 0};
            _handlers.Invoke(_resolution);
        }
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace mm::game
