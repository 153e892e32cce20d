#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"

namespace mm {

class Camera;
class SceneObject;

// What a pointer event tells its handler: the pointer (a finger id, or MousePointerId for the
// hovering mouse), where it is and where it went down, and the objects it is over and pressed.
struct PointerEventData {
    static constexpr int MousePointerId = -1;

    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
    // The camera of the canvas the press (the enter) happened on; null for overlays.
    Camera* PressEventCamera = nullptr;
    Camera* EnterEventCamera = nullptr;
    Ref<SceneObject> PointerEnter;
    Ref<SceneObject> PointerPress;
    Ref<SceneObject> PointerDrag;
    // The top-most graphic under the pointer, whether or not it handles anything.
    Ref<SceneObject> PointerCurrentRaycast;
    bool EligibleForClick = false;
};

}  // namespace mm
