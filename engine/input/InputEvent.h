#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace mm {

// One raw event of an input backend. Pointer events carry a finger id (the mouse drag is
// finger 0) and a position in pixels from the bottom-left corner.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        MouseMove,
        KeyDown,
        KeyUp
    };

    Kind Type = Kind::PointerMove;
    int Finger = 0;
    Vector2 Position;
    Key KeyCode = Key::Escape;

    static InputEvent Pointer(Kind type, int finger, Vector2 position) {
        return {type, finger, position, Key::Escape};
    }
    static InputEvent MouseMoved(Vector2 position) {
        return {Kind::MouseMove, 0, position, Key::Escape};
    }
    static InputEvent KeyEvent(Kind type, Key key) { return {type, 0, {}, key}; }

    bool IsPointer() const { return Type <= Kind::PointerCancel; }
};

}  // namespace mm
