/*
 * Translates SDL events into the game's input events. Handle sorts each SDL event by type, the
 * handlers convert it and queue the result in _pending, and Poll hands the queue over once and
 * empties it. The mouse drag and real touches share one set of finger numbers, kept in _down,
 * while _fingers maps SDL's finger ids to them. Losing the window's focus ends every touch and key
 * at once, since their releases may not arrive here.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace mm {

namespace {

constexpr int MouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL numbers F1 to F12 consecutively, as Key does, so the offset carries over: SDLK_F3 is 2
    // past SDLK_F1 and gives Key::F3.
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    switch (code) {
        case SDLK_ESCAPE:
        // The Android back button arrives as this key.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        default:
            return std::nullopt;
    }
}

// The window's size in points and in pixels; the two differ on high-density displays.
struct WindowSize {
    int Width = 0;
    int Height = 0;
    int PixelWidth = 0;
    int PixelHeight = 0;
};

std::optional<WindowSize> SizeOf(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return std::nullopt;
    }
    WindowSize size;
    SDL_GetWindowSize(window, &size.Width, &size.Height);
    SDL_GetWindowSizeInPixels(window, &size.PixelWidth, &size.PixelHeight);
    // A side of 0 would make FromTop divide by zero.
    if (size.Width <= 0 || size.Height <= 0) {
        return std::nullopt;
    }
    return size;
}

// SDL counts from the top-left in window points; the game counts pixels from the bottom-left.
std::optional<Vector2> FromTop(Uint32 windowId, float x, float y, bool normalised) {
    const std::optional<WindowSize> size = SizeOf(windowId);
    if (!size) {
        return std::nullopt;
    }
    // Touch coordinates run from 0 to 1 and are multiplied by the pixel size; mouse coordinates
    // are in points and need only the density, 2 for 800 points shown on 1600 pixels.
    const float scaleX =
        normalised ? size->PixelWidth : static_cast<float>(size->PixelWidth) / size->Width;
    const float scaleY =
        normalised ? size->PixelHeight : static_cast<float>(size->PixelHeight) / size->Height;
    // The top row is PixelHeight - 1. In a window 1200 pixels high at density 2, a mouse y of 10
    // becomes 1199 - 20 = 1179.
    return Vector2(x * scaleX, static_cast<float>(size->PixelHeight - 1) - y * scaleY);
}

}  // namespace

void SdlInputBackend::SetHints() {
    // With the hint set, SDL delivers the back button as a key event instead of leaving it to the
    // system.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                LetGoOfEverything();
            }
            break;
        default:
            break;
    }
}

// The time is not used: whatever was handled since the last poll is due now.
void SdlInputBackend::Poll(double, std::vector<InputEvent>& events) {
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

// Touches also arrive as mouse events, and with SDL_HINT_MOUSE_TOUCH_EVENTS mouse drags also
// arrive as touches: each is taken from one source only.
void SdlInputBackend::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const auto position = FromTop(event.motion.windowID, static_cast<float>(event.motion.x),
                                      static_cast<float>(event.motion.y), false);
        if (!position) {
            return;
        }
        // The bare mouse position is reported with or without a button; a held left button adds
        // the drag as a move of finger 0.
        _pending.push_back(InputEvent::MouseMoved(*position));
        if (_mouseDown) {
            Pointer(InputEvent::Kind::PointerMove, MouseFinger, *position);
        }
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const auto position = FromTop(event.button.windowID, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y), false);
    if (!position) {
        return;
    }
    // A press ignored because a touch holds finger 0 leaves _mouseDown false, so its release is
    // dropped by the same test and cannot lift the touch.
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A real touch may hold finger 0 already.
    if (down == _mouseDown || (down && _down.contains(MouseFinger))) {
        return;
    }
    _mouseDown = down;
    Pointer(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, MouseFinger,
            *position);
}

void SdlInputBackend::HandleFinger(const SDL_Event& event) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const auto position = FromTop(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true);
    const auto known = _fingers.find(event.tfinger.fingerId);
    // A move or lift of an unknown finger is dropped, as happens when a touch goes on after a loss
    // of focus has cancelled it.
    if (!position || (event.type != SDL_FINGERDOWN && known == _fingers.end())) {
        return;
    }
    if (event.type == SDL_FINGERDOWN) {
        if (known == _fingers.end()) {
            Pointer(InputEvent::Kind::PointerDown, FingerFor(event.tfinger.fingerId), *position);
        }
        return;
    }
    // Copied out first, because the erase below invalidates `known`.
    const int finger = known->second;
    if (event.type == SDL_FINGERUP) {
        _fingers.erase(known);
        Pointer(InputEvent::Kind::PointerUp, finger, *position);
    } else {
        Pointer(InputEvent::Kind::PointerMove, finger, *position);
    }
}

void SdlInputBackend::HandleKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.sym);
    if (!key || event.key.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const auto held = std::find(_heldKeys.begin(), _heldKeys.end(), *key);
    // Drops a press of a held key and a release of one that is up. Return and keypad Enter share
    // one Key, so pressing the second while the first is held adds nothing.
    if (down == (held != _heldKeys.end())) {
        return;
    }
    if (down) {
        _heldKeys.push_back(*key);
    } else {
        _heldKeys.erase(held);
    }
    _pending.push_back(
        InputEvent::KeyEvent(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, *key));
}

void SdlInputBackend::LetGoOfEverything() {
    // Pointer erases the cancelled finger from _down, which is what ends the loop. The entry is
    // copied rather than referenced because of that erase.
    while (!_down.empty()) {
        const auto [finger, position] = *_down.begin();
        Pointer(InputEvent::Kind::PointerCancel, finger, position);
    }
    _fingers.clear();
    // A button release that comes later then matches _mouseDown and is ignored.
    _mouseDown = false;
    for (const Key key : _heldKeys) {
        _pending.push_back(InputEvent::KeyEvent(InputEvent::Kind::KeyUp, key));
    }
    _heldKeys.clear();
}

// Gives the touch the lowest free number: with 0 and 2 down it gets 1. A mouse drag occupies 0, so
// a touch beside it starts at 1. The number counts as taken only once Pointer has recorded the
// down.
int SdlInputBackend::FingerFor(std::int64_t sdlFinger) {
    int finger = 0;
    while (_down.contains(finger)) {
        ++finger;
    }
    _fingers[sdlFinger] = finger;
    return finger;
}

// Every pointer event goes through here, so that _down always knows which fingers are down.
void SdlInputBackend::Pointer(InputEvent::Kind kind, int finger, Vector2 position) {
    if (kind == InputEvent::Kind::PointerDown || kind == InputEvent::Kind::PointerMove) {
        // Moves are stored too, so that a cancel on loss of focus carries the finger's latest
        // position.
        _down[finger] = position;
    } else {
        _down.erase(finger);
    }
    _pending.push_back(InputEvent::Pointer(kind, finger, position));
}

}  // namespace mm
