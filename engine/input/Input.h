#pragma once

#include <span>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace mm {

// What the game reads of touches, keys and the mouse in the current frame. With no input system
// there are no touches and no keys.
class Input {
public:
    static int TouchCount();
    // Touches in the order their fingers went down. Throws std::out_of_range for an index that
    // is not below TouchCount().
    static Touch GetTouch(int index);
    static std::span<const Touch> Touches();

    // Held down in this frame.
    static bool GetKey(Key key);
    // Went down (up) in this frame.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Pixels from the bottom-left corner: the last mouse position, or the last position of
    // finger 0.
    static Vector2 MousePosition();
};

}  // namespace mm
