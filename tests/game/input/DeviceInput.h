#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"

namespace mm::test {

// A headless engine on a screen of a given size whose touches and keys are queued for the next
// frame and seen once it runs, so that several fingers can move in one frame.
class DeviceInput {
public:
    DeviceInput(int width, int height, double frameSeconds = HeadlessRunner::DefaultFrameSeconds)
        : _display(width, height), _runner(frameSeconds) {
        auto backend = std::make_unique<ScriptedInputBackend>();
        _backend = backend.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(backend), _display));
    }

    HeadlessRunner& Runner() { return _runner; }
    NullDisplay& Display() { return _display; }

    void Down(int finger, Vector2 position) {
        Queue(InputEvent::Kind::PointerDown, finger, position);
    }
    void Move(int finger, Vector2 position) {
        Queue(InputEvent::Kind::PointerMove, finger, position);
    }
    void Up(int finger, Vector2 position) { Queue(InputEvent::Kind::PointerUp, finger, position); }
    void Press(Key key) {
        _backend->Add(NextFrame(), InputEvent::KeyEvent(InputEvent::Kind::KeyDown, key));
    }
    void Release(Key key) {
        _backend->Add(NextFrame(), InputEvent::KeyEvent(InputEvent::Kind::KeyUp, key));
    }
    void Step(int frames = 1) { _runner.Step(frames); }

private:
    double NextFrame() const {
        return Time::RealtimeSinceStartupAsDouble() + _runner.FrameSeconds();
    }
    void Queue(InputEvent::Kind kind, int finger, Vector2 position) {
        _backend->Add(NextFrame(), InputEvent::Pointer(kind, finger, position));
    }

    NullDisplay _display;
    HeadlessRunner _runner;
    ScriptedInputBackend* _backend = nullptr;
};

}  // namespace mm::test
