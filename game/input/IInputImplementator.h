#pragma once

namespace mm::game {

// What the mouse reads each physics step: the steering (-1, 0 or 1) and whether to jump.
class IInputImplementator {
public:
    virtual ~IInputImplementator() = default;
    virtual float GetHorizontal() = 0;
    virtual bool GetJump() = 0;
};

}  // namespace mm::game
