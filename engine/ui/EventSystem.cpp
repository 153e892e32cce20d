/*
 * Turns a frame's touches, mouse position and return key into calls on the handler interfaces of
 * scene objects. Process feeds each touch to ProcessTouch, which raycasts for the graphic under
 * the finger and then goes on to Press, Release or MoveTo; the mouse takes the shorter way through
 * ProcessMouseHover and only enters and exits. What has to last between frames is kept in one
 * PointerEventData per finger, one for the mouse, and the selected object. Objects are found by
 * walking up from the hit graphic, and calls go through Execute, so a handler that throws does not
 * stop the rest of the frame.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/LogCurrentException.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentCast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/UiSystem.h"

namespace mm {

namespace {

// Calls every active handler of type H on `object`; a handler that throws is logged and the
// others still run. Handlers may change the object's components: the list is taken first.
template <class H, class Call>
bool Execute(SceneObject* object, Call&& call) {
    // A null object counts as unhandled, so callers can pass on an empty raycast or a reference
    // that has run out without checking it.
    if (object == nullptr) {
        return false;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components()) {
        if (ComponentCast<H>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    bool handled = false;
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        // Looked up again just before the call, since an earlier handler in the list may have
        // destroyed or disabled this component.
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the call: a handler that throws still counts as having handled the event.
        handled = true;
        try {
            call(*ComponentCast<H>(component));
        } catch (...) {
            LogCurrentException(component->ToString());
        }
    }
    return handled;
}

// Calls the handlers of the nearest object that has one and returns that object, or null when
// there is none; Press remembers it as the pressed object.
template <class H, class Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call&& call) {
    SceneObject* handler = EventSystem::GetEventHandler<H>(object);
    Execute<H>(handler, call);
    return handler;
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* current = object; current != nullptr; current = current->Parent()) {
        if (current == ancestor) {
            return true;
        }
    }
    return false;
}

// A canvas without an event camera is not bounded by a view, so the point counts as inside.
bool InsideCamera(const Camera* camera, Vector2 point) {
    return camera == nullptr || camera->PixelRect().Contains(point);
}

}  // namespace

EventSystem::EventSystem() {
    _mouse.PointerId = PointerEventData::MousePointerId;
}

EventSystem* EventSystem::Current() {
    UiSystem* ui = Engine::FindSystem<UiSystem>();
    return ui != nullptr ? &ui->Events() : nullptr;
}

EventSystem::Hit EventSystem::Raycast(Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Both loops run against the draw order, so the first graphic that passes is the one drawn
    // last and ends the search.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Camera* camera = (*canvas)->EventCamera();
        if (!InsideCamera(camera, screenPoint)) {
            continue;
        }
        const std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->RaycastTarget() && (*graphic)->Raycast(screenPoint) &&
                CanvasGroup::AllowsRaycasts((*graphic)->GetSceneObject())) {
                return {*graphic, camera};
            }
        }
    }
    return {};
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* previous = _selected.Get();
    // Selecting the same object again sends no events.
    if (previous == object) {
        return;
    }
    // Stored before the handlers run, so that a handler asking for the current selection already
    // sees the new one.
    _selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    const auto touches = Input::Touches();
    for (const Touch& touch : touches) {
        ProcessTouch(touch);
    }
    // The mouse is left alone while fingers are down, so one frame does not hover with both.
    if (touches.empty()) {
        ProcessMouseHover();
    }
    // Comes after the pointers, so a selection changed by this frame's touch is the one submitted.
    if (Input::GetKeyDown(Key::Return)) {
        SceneObject* selected = _selected.Get();
        if (selected != nullptr && selected->ActiveInHierarchy()) {
            Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
        }
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // Creates the record on the finger's first touch; it stays until the finger ends, which is how
    // Release knows what Press found.
    PointerEventData& data = _touches[touch.FingerId];
    data.PointerId = touch.FingerId;
    data.Delta = touch.DeltaPosition;
    data.Position = touch.Position;
    const Hit hit = Raycast(touch.Position);
    SceneObject* target = hit.Target != nullptr ? &hit.Target->GetSceneObject() : nullptr;
    data.PointerCurrentRaycast = target;
    if (touch.Phase == TouchPhase::Began) {
        data.EnterEventCamera = hit.EventCamera;
        // Enter comes before down, so an object is entered by the time it is pressed.
        MoveTo(data, target);
        Press(data, hit);
        return;
    }
    const bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    if (!ended) {
        MoveTo(data, target);
        // Drags go to the object found at the press, even when the finger has since moved off it.
        if (touch.Phase == TouchPhase::Moved) {
            Execute<IDragHandler>(data.PointerDrag.Get(),
                                  [&data](IDragHandler& h) { h.OnDrag(data); });
        }
        return;
    }
    // Up and click come before the exit. Release reads the raycast target stored above, so that
    // must already be the one at the lifting point.
    Release(data, touch.Phase == TouchPhase::Canceled);
    MoveTo(data, nullptr);
    // `data` refers into this map and must not be used after the erase.
    _touches.erase(touch.FingerId);
    // The mouse hover starts afresh: the finger's exit also ended what the mouse had entered.
    _mouse.PointerEnter.Reset();
    _lastMouse.reset();
}

void EventSystem::ProcessMouseHover() {
    const Vector2 position = Input::MousePosition();
    // An empty _lastMouse equals no position, so the first call, and the one after a touch ended,
    // raycasts even if the mouse stood still.
    if (_lastMouse == position) {
        return;
    }
    _lastMouse = position;
    _mouse.Delta = position - _mouse.Position;
    _mouse.Position = position;
    const Hit hit = Raycast(position);
    _mouse.EnterEventCamera = hit.EventCamera;
    MoveTo(_mouse, hit.Target != nullptr ? &hit.Target->GetSceneObject() : nullptr);
}

void EventSystem::Press(PointerEventData& data, const Hit& hit) {
    SceneObject* target = data.PointerCurrentRaycast.Get();
    data.PressPosition = data.Position;
    data.PressEventCamera = hit.EventCamera;
    data.EligibleForClick = true;
    // Done before the down event, so that a handler which selects its own object there is not
    // deselected again.
    DeselectIfSelectionChanged(target);
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        target, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs still has to be remembered, or Release would
    // have nothing to compare and no click would come.
    if (pressed == nullptr) {
        pressed = GetEventHandler<IPointerClickHandler>(target);
    }
    data.PointerPress = pressed;
    data.PointerDrag = GetEventHandler<IDragHandler>(target);
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    SceneObject* pressed = data.PointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the click handler under the lifting point to be the pressed object itself.
    // Pressing a button's label and lifting over its icon finds the same button both times and
    // clicks; a press taken by a child's down handler gives no click to its parent. The flag is
    // read after the up event, so a handler can still clear it there.
    SceneObject* clickHandler =
        GetEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast.Get());
    if (!canceled && pressed != nullptr && pressed == clickHandler && data.EligibleForClick) {
        Execute<IPointerClickHandler>(pressed,
                                      [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.PointerDrag.Reset();
}

// Exits what the pointer leaves and enters what it comes over, up to their common ancestor.
void EventSystem::MoveTo(PointerEventData& data, SceneObject* target) {
    SceneObject* previous = data.PointerEnter.Get();
    if (previous == target) {
        return;
    }
    // Climbs from the target to the first object that also holds the previous one. Going from
    // button A to button B in one panel, the panel is common: A exits, B enters and the panel
    // hears nothing. With no common object it ends as null, and both chains are walked to their
    // roots.
    SceneObject* common = target;
    while (common != nullptr && !IsAncestorOrSelf(common, previous)) {
        common = common->Parent();
    }
    data.PointerEnter = target;
    for (SceneObject* left = previous; left != nullptr && left != common; left = left->Parent()) {
        Execute<IPointerExitHandler>(left,
                                     [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (SceneObject* entered = target; entered != nullptr && entered != common;
         entered = entered->Parent()) {
        Execute<IPointerEnterHandler>(entered,
                                      [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

// Keeps the selection when the press lands on the selected object or on a child that leads up to
// it; a press elsewhere, empty space included, clears it. Selecting the new object is left to the
// handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* target) {
    if (GetEventHandler<ISelectHandler>(target) != _selected.Get()) {
        SetSelected(nullptr);
    }
}

}  // namespace mm
