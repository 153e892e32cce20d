/*
 * Gives interface tests an engine they drive frame by frame, plus builders for canvases,
 * rectangles and graphics. The constructor hands both backends to their systems and keeps plain
 * pointers to them, through which tests script input and read the drawn quads. Each pointer or key
 * helper queues an event and then runs the frame that consumes it, so a test can check the outcome
 * as soon as the call returns.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace mm::test {

// A headless engine at 60 frames a second with scripted input on a screen of the given size,
// and the interface system drawing into a null backend (read, or unseen).
class UiWorld {
public:
    explicit UiWorld(int width = 1080, int height = 1920,
                     NullQuadBackend::Use use = NullQuadBackend::Use::Read)
        : _display(width, height) {
        auto backend = std::make_unique<ScriptedInputBackend>();
        // Taken before the move below, which leaves the unique_ptr empty.
        _input = backend.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(backend), _display));
        auto quads = std::make_unique<NullQuadBackend>(use);
        _quads = quads.get();
        _runner.GetEngine().AddSystem(std::make_unique<UiSystem>(std::move(quads)));
        // Tests therefore start with one frame already run.
        _runner.Step();
    }

    HeadlessRunner& Runner() { return _runner; }
    NullDisplay& Display() { return _display; }
    const NullQuadBackend& Quads() const { return *_quads; }
    ScriptedInputBackend& Input() { return *_input; }
    void Step(int frames = 1) { _runner.Step(frames); }

    // Input that the next frame reads.
    void Send(const InputEvent& event) { _input->Add(_runner.Clock().Now() + 0.001, event); }
    // The event is stamped 0.001 s after the current time, well within the next frame of about
    // 0.0167 s, so this single step reads it. Positions are in screen pixels, not canvas units.
    void Down(Vector2 at, int finger = 0) {
        Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, finger, at));
        Step();
    }
    void Move(Vector2 to, int finger = 0) {
        Send(InputEvent::Pointer(InputEvent::Kind::PointerMove, finger, to));
        Step();
    }
    void Up(Vector2 at, int finger = 0) {
        Send(InputEvent::Pointer(InputEvent::Kind::PointerUp, finger, at));
        Step();
    }
    // Takes two frames, with the press and the release in separate ones.
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    void Key(Key key) {
        Send(InputEvent::KeyEvent(InputEvent::Kind::KeyDown, key));
        Step();
        Send(InputEvent::KeyEvent(InputEvent::Kind::KeyUp, key));
        Step();
    }

    // A root canvas scaled for the reference resolution.
    static Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& object = SceneObject::Create(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<CanvasScaler>();
        return canvas;
    }

    // The parent may be any component, since only its transform is used. Position and size are in
    // canvas units, which the scaler turns into pixels.
    static RectTransform& MakeRect(const std::string& name, Component& parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 position, Vector2 size,
                                   Vector2 pivot = {0.5f, 0.5f}) {
        auto& object = SceneObject::Create(name, &parent.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    // A centred rectangle of `size` at `position` from the parent's centre, with an image.
    template <class T = Image>
    static T& MakeGraphic(const std::string& name, Component& parent, Vector2 position,
                          Vector2 size) {
        // Both anchors sit at the parent's centre, so the size is the rectangle's own and does not
        // follow the parent's.
        auto& rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect.GetSceneObject().AddComponent<T>();
    }

private:
    // Declared before the runner, so it is destroyed after the engine whose input system was given
    // it.
    NullDisplay _display;
    HeadlessRunner _runner;
    // Not owned: the backend belongs to the input system inside the runner, as the quad backend
    // below belongs to the interface system.
    ScriptedInputBackend* _input = nullptr;
    NullQuadBackend* _quads = nullptr;
};

}  // namespace mm::test
