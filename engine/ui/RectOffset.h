#pragma once

namespace mm {

// Padding inside a rectangle, in interface units.
struct RectOffset {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

}  // namespace mm
