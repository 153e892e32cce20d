#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameTask.h"
#include "game/helpers/SceneSingleton.h"
#include "game/input/HandlerList.h"
#include "game/input/IPinchHandler.h"

namespace mm::game {

// Recognises two-finger pinches and reports their start, their progress in every frame and their
// end to the handlers that claimed the gesture when it began; those get every report of it, even
// if they are removed from the list meanwhile. A gesture begins in the frame in which finger 1
// comes down while exactly two touches are on the screen, and ends as soon as the number of
// touches is not two.
class PinchListener final : public SceneSingleton<PinchListener> {
public:
    class PinchHandlers : public HandlerList<IPinchHandler> {
    public:
        // The live handlers whose IsHit(touches) is true, in order.
        std::vector<Entry> GetHits(std::span<const Touch> touches) const;

        static void InvokeOnPinchStart(const std::vector<Entry>& handlers, Vector2 center,
                                       float width);
        static void InvokeOnPinch(const std::vector<Entry>& handlers, Vector2 direction,
                                  float ratio, float rotation);
        static void InvokeOnPinchEnd(const std::vector<Entry>& handlers, Vector2 direction,
                                     float ratio, float rotation);
    };

    // A handler added twice is called twice.
    static void AddPinchHandler(IPinchHandler& handler);
    // Removes the first occurrence.
    static void RemovePinchHandler(IPinchHandler& handler);
    static void RemoveAllHandlers();
    // Adds every component of the scene that is a pinch handler, inactive ones included.
    static void ScanForHandlers(const Scene& scene);

    const PinchHandlers& Handlers() const { return _handlers; }

protected:
    void Start() override;

private:
    FrameTask listen();
    void BeginGesture(std::span<const Touch> touches);
    void Follow(std::span<const Touch> touches);
    Vector2 Direction() const { return _center - _startCenter; }
    float Ratio() const { return _width / _startWidth; }
    float Rotation() const { return Vector2::Angle(_startVector, _vector); }

    PinchHandlers _handlers;
    std::vector<PinchHandlers::Entry> _hitHandlers;
    Vector2 _startCenter;
    Vector2 _startVector;
    float _startWidth = 0.0f;
    Vector2 _center;
    Vector2 _vector;
    float _width = 0.0f;
};

}  // namespace mm::game
