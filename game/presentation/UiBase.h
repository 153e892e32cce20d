#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace mm::game {

// The base of the scene controllers. The first one created hooks the input and device listeners
// to the scene manager's loads for the rest of the run: every scene loaded from then on, its
// own included, has its handlers, controls and canvases found when it has loaded, and the
// handlers of a scene that unloads are dropped.
class UiBase : public Component {
public:
    // The orientation, resolution, swipe and pinch listeners scan the scene for their handlers,
    // the input listener for its controls, and the interface camera for canvases, in this order.
    static void OnSceneLoaded(Scene& scene);
    // The orientation, resolution, swipe and pinch listeners drop all their handlers; controls
    // and canvases are left alone.
    static void OnSceneUnloaded(Scene& scene);

protected:
    UiBase();

    // Leaves full screen. Deriving classes that override this call it first.
    void Awake() override;

private:
    // Once per engine (one per run of the game), however many controllers are made.
    static void RegisterSceneHandlers();
};

}  // namespace mm::game
