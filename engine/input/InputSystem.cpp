/*
 * Gathers one frame's input in a fixed order: both trackers begin the frame, the display is read,
 * then the backend's events go to each tracker in turn. The trackers have to begin first, or last
 * frame's presses and releases would linger.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Screen.h"
#include "engine/loop/Time.h"

namespace mm {

InputSystem::InputSystem(std::unique_ptr<IInputBackend> backend, IDisplay& display)
    : _backend(std::move(backend)), _display(display), _sleepTimeout(Screen::SystemSetting) {
    ReadDisplay();
}

void InputSystem::PollInput() {
    _touches.BeginFrame();
    _keys.BeginFrame();
    ReadDisplay();
    if (_backend == nullptr) {
        return;
    }
    // Poll appends, so last frame's events must be dropped or they would be applied twice.
    _events.clear();
    _backend->Poll(Time::RealtimeSinceStartupAsDouble(), _events);
    for (const InputEvent& event : _events) {
        if (event.Type == InputEvent::Kind::MouseMove || (event.IsPointer() && event.Finger == 0)) {
            _mousePosition = event.Position;
        }
        _touches.Apply(event);
        _keys.Apply(event);
    }
}

void InputSystem::SetSleepTimeout(int seconds) {
    _sleepTimeout = seconds;
    _display.SetSleepTimeout(seconds);
}

void InputSystem::ReadDisplay() {
    _resolution = {_display.PixelWidth(), _display.PixelHeight(), _display.RefreshRate()};
    _fullScreen = _display.IsFullScreen();
}

}  // namespace mm
