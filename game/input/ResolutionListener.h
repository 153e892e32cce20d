#pragma once

#include "engine/input/Resolution.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameTask.h"
#include "game/helpers/SceneSingleton.h"
#include "game/input/HandlerList.h"
#include "game/input/IResolutionHandler.h"

namespace mm::game {

// Watches the screen's size once per frame, after the frame has been drawn, and tells the
// handlers when both its width and its height have changed (a rotation). A change of one
// dimension alone is neither reported nor remembered.
class ResolutionListener final : public SceneSingleton<ResolutionListener> {
public:
    // Each handler once, in the order added.
    class ResolutionChangeHandlers : public HandlerList<IResolutionHandler> {
    public:
        void Invoke(Resolution resolution) const;
    };

    static void AddResolutionHandler(IResolutionHandler& handler);
    static void RemoveResolutionHandler(IResolutionHandler& handler);
    static void RemoveAllHandlers();
    // Adds every component of the scene that is a resolution handler, inactive ones included.
    static void ScanForHandlers(const Scene& scene);

    const ResolutionChangeHandlers& Handlers() const { return _handlers; }

protected:
    void Start() override;

private:
    FrameTask watch();

    ResolutionChangeHandlers _handlers;
    Resolution _resolution;
};

}  // namespace mm::game
