#pragma once

#include <memory>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"

namespace mm::test {

// A headless engine whose touches and keys are fed one frame at a time: each call queues its
// events for the next frame and runs it.
class SwipeInput {
public:
    SwipeInput(int width, double frameSeconds) : _display(width, 1280), _runner(frameSeconds) {
        auto backend = std::make_unique<ScriptedInputBackend>();
        _backend = backend.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(backend), _display));
    }

    HeadlessRunner& Runner() { return _runner; }
    // For a player that queues its own touches.
    ScriptedInputBackend& Backend() { return *_backend; }

    void Down(float x, float y, int finger = 0) {
        Pointer(InputEvent::Kind::PointerDown, finger, {x, y});
    }
    void Move(float x, float y, int finger = 0) {
        Pointer(InputEvent::Kind::PointerMove, finger, {x, y});
    }
    void Up(int finger = 0) { Pointer(InputEvent::Kind::PointerUp, finger, _last); }
    void Press(Key key) { KeyEvent(InputEvent::Kind::KeyDown, key); }
    void Release(Key key) { KeyEvent(InputEvent::Kind::KeyUp, key); }
    void Step(int frames = 1) { _runner.Step(frames); }

private:
    double NextFrame() const {
        return Time::RealtimeSinceStartupAsDouble() + _runner.FrameSeconds();
    }
    void Pointer(InputEvent::Kind kind, int finger, Vector2 position) {
        _last = position;
        _backend->Add(NextFrame(), InputEvent::Pointer(kind, finger, position));
        Step();
    }
    void KeyEvent(InputEvent::Kind kind, Key key) {
        _backend->Add(NextFrame(), InputEvent::KeyEvent(kind, key));
        Step();
    }

    NullDisplay _display;
    HeadlessRunner _runner;
    ScriptedInputBackend* _backend = nullptr;
    Vector2 _last;
};

}  // namespace mm::test
