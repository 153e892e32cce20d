/*
 * Runs one endless coroutine that waits for a second finger, asks the registered handlers which of
 * them claim the gesture, and then reports start, progress and end to those alone. BeginGesture
 * stores the reference centre and finger vector, Follow refreshes the current ones each frame, and
 * the reported direction, ratio and rotation are computed from the two sets. BeginGesture and
 * Follow must therefore both have run before these values are read.
 */
#include "game/input/PinchListener.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

using Entry = PinchListener::PinchHandlers::Entry;

bool SecondFingerCameDown() {
    const std::span<const Touch> touches = Input::Touches();
    // Both conditions must hold in the same frame. If a third finger ends a pinch and is lifted
    // again, no new pinch starts, because finger 1 is by then past its Began phase.
    return touches.size() == 2 && std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
               return t.FingerId == 1 && t.Phase == TouchPhase::Began;
           });
}

Vector2 CenterOf(std::span<const Touch> touches) {
    Vector2 sum;
    for (const Touch& touch : touches) {
        sum += touch.Position;
    }
    // Needs at least one touch, or this divides by zero; the callers in the listener pass two.
    return sum / static_cast<float>(touches.size());
}

Vector2 FingerVector(std::span<const Touch> touches) {
    return touches[0].Position - touches[1].Position;
}

}  // namespace

std::vector<Entry> PinchListener::PinchHandlers::GetHits(std::span<const Touch> touches) const {
    std::vector<Entry> hits;
    for (const Entry& entry : Entries()) {
        // The owner is tested first so that IsHit is not called on a handler whose component is
        // gone.
        if (entry.Owner && entry.Value->IsHit(touches)) {
            hits.push_back(entry);
        }
    }
    return hits;
}

void PinchListener::PinchHandlers::InvokeOnPinchStart(const std::vector<Entry>& handlers,
                                                      Vector2 center, float width) {
    ForEachLive(handlers, [&](IPinchHandler& handler) { handler.OnPinchStart(center, width); });
}

void PinchListener::PinchHandlers::InvokeOnPinch(const std::vector<Entry>& handlers,
                                                 Vector2 direction, float ratio, float rotation) {
    ForEachLive(handlers,
                [&](IPinchHandler& handler) { handler.OnPinch(direction, ratio, rotation); });
}

void PinchListener::PinchHandlers::InvokeOnPinchEnd(const std::vector<Entry>& handlers,
                                                    Vector2 direction, float ratio,
                                                    float rotation) {
    ForEachLive(handlers,
                [&](IPinchHandler& handler) { handler.OnPinchEnd(direction, ratio, rotation); });
}

void PinchListener::AddPinchHandler(IPinchHandler& handler) {
    Instance()._handlers.Add(handler);
}

void PinchListener::RemovePinchHandler(IPinchHandler& handler) {
    Instance()._handlers.Remove(handler);
}

// Without a listener there is nothing to remove; one made here would outlive the scene and
// stand in for the next scene's own.
void PinchListener::RemoveAllHandlers() {
    if (PinchListener* listener = Existing()) {
        listener->_handlers.Clear();
    }
}

// Add keeps duplicates, so a second scan of the same scene without RemoveAllHandlers in between
// makes its handlers hear each report twice.
void PinchListener::ScanForHandlers(const Scene& scene) {
    for (IPinchHandler* handler :
         ComponentHelper::GetComponentsInScene<IPinchHandler>(scene, true)) {
        AddPinchHandler(*handler);
    }
}

void PinchListener::Start() {
    StartFrameTask(listen());
}

FrameTask PinchListener::listen() {
    for (;;) {
        FrameTask secondFinger = ComponentHelper::WaitForInput(&SecondFingerCameDown);
        co_await secondFinger;
        _hitHandlers = _handlers.GetHits(Input::Touches());
        if (_hitHandlers.empty()) {
            continue;
        }
        // Must come before the start report, which passes on the centre and width stored here.
        BeginGesture(Input::Touches());
        PinchHandlers::InvokeOnPinchStart(_hitHandlers, _startCenter, _startWidth);
        // The first progress report follows the start report in the same frame, with a direction
        // of zero. The touch count is tested after the wait, so Follow always has two touches to
        // read. Fingers that start at x 100 and 300 and move to 50 and 350 widen from 200 to 300
        // pixels: ratio 1.5, direction still zero.
        do {
            Follow(Input::Touches());
            PinchHandlers::InvokeOnPinch(_hitHandlers, Direction(), Ratio(), Rotation());
            co_await WaitForNextFrame{};
        } while (Input::TouchCount() == 2);
        // Follow has not run for this frame, so the values are still those of the last frame with
        // two touches.
        PinchHandlers::InvokeOnPinchEnd(_hitHandlers, Direction(), Ratio(), Rotation());
        _hitHandlers.clear();
    }
}

void PinchListener::BeginGesture(std::span<const Touch> touches) {
    _startCenter = CenterOf(touches);
    _startVector = FingerVector(touches);
    _startWidth = _startVector.magnitude();
}

void PinchListener::Follow(std::span<const Touch> touches) {
    _center = CenterOf(touches);
    _vector = FingerVector(touches);
    _width = _vector.magnitude();
}

}  // namespace mm::game
