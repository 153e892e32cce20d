#pragma once

#include <map>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace mm {

class Camera;
class Graphic;
class SceneObject;
struct Touch;

// Turns touches, the mouse and the return key into interface events. The top-most graphic
// under a pointer that is a raycast target and not let through by a canvas group (blocks
// raycasts off) is hit; the event goes to the nearest object from it upwards that handles it.
// Down and up go to the pressed object, a click only when the pointer goes up over the object
// it went down on; enter and exit follow the pointer, and the hovering mouse. The return key
// submits the selected object; escape is left to the game.
class EventSystem {
public:
    struct Hit {
        Graphic* Target = nullptr;
        Camera* EventCamera = nullptr;
    };

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's, kept by its UiSystem; null when there is none.
    static EventSystem* Current();

    // One frame of input from the Input facade.
    void Process();

    SceneObject* CurrentSelected() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelected(SceneObject* object);

    // The top-most graphic hit at a screen point; no target when nothing is.
    static Hit Raycast(Vector2 screenPoint);
    // The nearest object from `object` upwards with an active handler of type H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object);

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouseHover();
    void Press(PointerEventData& data, const Hit& hit);
    void Release(PointerEventData& data, bool canceled);
    void MoveTo(PointerEventData& data, SceneObject* target);
    void DeselectIfSelectionChanged(SceneObject* target);

    std::map<int, PointerEventData> _touches;
    PointerEventData _mouse;
    std::optional<Vector2> _lastMouse;
    Ref<SceneObject> _selected;
};

}  // namespace mm

#include "engine/ui/EventSystem.inl"
