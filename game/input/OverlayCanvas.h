#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace mm::game {

// The screen listeners sit on a canvas of their own, as the interface's screen-sized parts do.
inline void EnsureOverlayCanvas(SceneObject& object) {
    if (object.GetComponent<Canvas>() == nullptr) {
        object.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    }
}

}  // namespace mm::game
