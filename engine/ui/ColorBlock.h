#pragma once

#include "engine/core/Color.h"

namespace mm {

// The tints of a selectable's states and how long it takes to fade between them (seconds of
// real time).
struct ColorBlock {
    Color NormalColor = Color::white();
    Color HighlightedColor{0.9607843f, 0.9607843f, 0.9607843f};
    Color PressedColor{0.7843137f, 0.7843137f, 0.7843137f};
    Color SelectedColor{0.9607843f, 0.9607843f, 0.9607843f};
    Color DisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;
};

}  // namespace mm
