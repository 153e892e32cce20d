#pragma once

#include "engine/input/ScreenOrientation.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameTask.h"
#include "game/helpers/SceneSingleton.h"
#include "game/input/HandlerList.h"
#include "game/input/IOrientationHandler.h"

namespace mm::game {

// Watches the screen's orientation once per frame, after the frame has been drawn, and tells
// the handlers when it turns to another known one; an unknown orientation is ignored.
class OrientationListener final : public SceneSingleton<OrientationListener> {
public:
    // Each handler once, in the order added.
    class OrientationChangeHandlers : public HandlerList<IOrientationHandler> {
    public:
        void Invoke(ScreenOrientation orientation) const;
    };

    static void AddOrientationHandler(IOrientationHandler& handler);
    static void RemoveOrientationHandler(IOrientationHandler& handler);
    static void RemoveAllHandlers();
    // Adds every component of the scene that is an orientation handler, inactive ones included.
    static void ScanForHandlers(const Scene& scene);

    const OrientationChangeHandlers& Handlers() const { return _handlers; }

protected:
    void Start() override;

private:
    FrameTask watch();

    OrientationChangeHandlers _handlers;
    ScreenOrientation _orientation = ScreenOrientation::Unknown;
};

}  // namespace mm::game
