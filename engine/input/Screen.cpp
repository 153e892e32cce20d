/*
 * Answers screen questions from the InputSystem of the running engine, looked up on each call.
 * Size and full-screen flag are the copies taken at the last poll, so they hold still within a
 * frame, while a sleep time-out that was just set is read back at once.
 */
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"

namespace mm {

int Screen::Width() {
    return CurrentResolution().Width;
}

int Screen::Height() {
    return CurrentResolution().Height;
}

ScreenOrientation Screen::Orientation() {
    return OrientationOf(Width(), Height());
}

ScreenOrientation Screen::OrientationOf(int width, int height) {
    // 1080 x 1920 is Portrait and 1920 x 1080 LandscapeLeft; a square is Unknown, and so is the 0
    // x 0 of a missing system. Size alone cannot tell which way up, so the other two values are
    // not returned.
    if (height > width) {
        return ScreenOrientation::Portrait;
    }
    if (width > height) {
        return ScreenOrientation::LandscapeLeft;
    }
    return ScreenOrientation::Unknown;
}

Resolution Screen::CurrentResolution() {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system == nullptr ? Resolution{} : system->ScreenResolution();
}

bool Screen::FullScreen() {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system != nullptr && system->IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (InputSystem* system = Engine::FindSystem<InputSystem>()) {
        system->SetFullScreen(fullScreen);
    }
}

int Screen::SleepTimeout() {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system == nullptr ? SystemSetting : system->SleepTimeout();
}

void Screen::SetSleepTimeout(int seconds) {
    if (InputSystem* system = Engine::FindSystem<InputSystem>()) {
        system->SetSleepTimeout(seconds);
    }
}

}  // namespace mm
