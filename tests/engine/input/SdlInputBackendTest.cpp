/*
 * Pushes SDL events into the real SDL queue and checks what Input makes of them. Frame hands the
 * queued events to the backend and then steps the engine, so everything pushed before it belongs
 * to one frame. SDL counts y downwards from the top, the engine upwards from the bottom row, so in
 * a window 960 high a mouse y becomes 959 - y. Mouse, touch screen, keys and loss of focus are all
 * covered.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/loop/HeadlessRunner.h"

namespace mm {
namespace {

// A hidden 540 x 960 SDL window on the offscreen driver (no display server needed); the events
// pushed into SDL's queue reach the engine the way the game's loop passes them on.
class SdlInputBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before SDL_Init, which is when SDL picks its video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        auto backend = std::make_unique<SdlInputBackend>();
        _backend = backend.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(backend), _display));
        // Creating the window may queue events of its own; dropping them leaves each test with
        // only what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Runs before the members are destroyed, so the engine and its backend are still alive when
    // SDL shuts down.
    void TearDown() override {
        SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    // Motion and button events are different members of the SDL_Event union, so the coordinates
    // have to go into the one that matches the type. Position is in window pixels, from the top
    // left.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(_window);
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(_window);
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    // Unlike the mouse, a finger's position is a fraction of the window, from 0 to 1. The default
    // device is an ordinary touch device; SDL_MOUSE_TOUCHID marks touches that SDL makes from the
    // mouse.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = SDL_GetWindowID(_window);
        SDL_PushEvent(&event);
    }

    void Key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.key.type = type;
        event.key.windowID = SDL_GetWindowID(_window);
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }

    // The loop's part: drain SDL's queue into the backend, then run a frame.
    void Frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            _backend->Handle(event);
        }
        _runner.Step();
    }

    SDL_Window* _window = nullptr;
    // Not owned: it points into the InputSystem that the engine holds.
    SdlInputBackend* _backend = nullptr;
    NullDisplay _display{540, 960};
    HeadlessRunner _runner;
};

TEST_F(SdlInputBackendTest, MouseDragIsFingerZeroWithYUpFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 0);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(100, 959));

    // From the top row to the bottom one: y goes from 959 to 0, a delta of -959.
    Mouse(SDL_MOUSEMOTION, 120, 959);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(120, 0));
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(20, -959));

    Mouse(SDL_MOUSEBUTTONUP, 120, 959);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    // Ended is reported for one frame; the touch is gone in the next.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Mouse(SDL_MOUSEMOTION, 10, 959);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0) << "moving without the button is no touch";
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 0));
}

TEST_F(SdlInputBackendTest, RealTouchesAreTakenOnceAndGetTheLowestFreeIds) {
    // 0.5 of 540 is 270 and 0.25 of 960 is 240, so this touch lands at (270, 959 - 240). The mouse
    // copy below has the same place and must not count as a second touch.
    Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the same touch
    Finger(SDL_FINGERDOWN, 7002, 0.0f, 1.0f);
    Finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f, SDL_MOUSE_TOUCHID);  // a mouse drag as a touch
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(270, 959 - 240));
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
    // The fraction 1.0 gives 960, one past the last row, so y becomes 959 - 960 = -1: it is not
    // clamped.
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(0, -1));

    Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
    // The first frame reports the touch as Ended and the second drops it, which leaves id 0 free
    // for the next finger.
    Frame();
    Frame();
    Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The older touch stays first although its id is now the higher one, so an index into the
    // touches is not a finger id.
    EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 0) << "the freed id is given again";
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Began);
}

TEST_F(SdlInputBackendTest, BackKeyIsEscapeAndLosingFocusLetsGo) {
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    // No key up or button up is pushed: losing focus alone has to release what is held. The key is
    // reported as released, but the touch as Canceled and not Ended, so a lost window does not
    // look like a lifted finger.
    SDL_Event focus{};
    focus.window.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(_window);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace mm
