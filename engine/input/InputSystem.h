#pragma once

#include <memory>
#include <vector>

#include "engine/input/IDisplay.h"
#include "engine/input/IInputBackend.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/Resolution.h"
#include "engine/input/TouchTracker.h"
#include "engine/loop/EngineSystem.h"

namespace mm {

// Reads the backend once per frame, before anything of the frame runs, and keeps what the Input
// and Screen facades answer until the next frame; they read the running engine's. The display
// must outlive it.
class InputSystem final : public EngineSystem {
public:
    // A null backend gives no touches and no keys (headless runs without a script).
    InputSystem(std::unique_ptr<IInputBackend> backend, IDisplay& display);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void PollInput() override;

    const std::vector<Touch>& Touches() const { return _touches.Touches(); }
    const KeyTracker& Keys() const { return _keys; }
    Vector2 MousePosition() const { return _mousePosition; }
    const Resolution& ScreenResolution() const { return _resolution; }
    bool IsFullScreen() const { return _fullScreen; }
    int SleepTimeout() const { return _sleepTimeout; }

    // Take effect on the display at once; the screen size and flag read the new values from the
    // next frame on.
    void SetFullScreen(bool fullScreen) { _display.SetFullScreen(fullScreen); }
    void SetSleepTimeout(int seconds);

private:
    void ReadDisplay();

    std::unique_ptr<IInputBackend> _backend;
    IDisplay& _display;
    TouchTracker _touches;
    KeyTracker _keys;
    std::vector<InputEvent> _events;
    Vector2 _mousePosition;
    Resolution _resolution;
    bool _fullScreen = false;
    int _sleepTimeout;
};

}  // namespace mm
