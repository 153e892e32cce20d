#pragma once

#include "engine/core/Color.h"
#include "engine/render/FontWeight.h"
#include "engine/render/TextAnchor.h"

namespace mm {

// How an immediate-mode control looks: its text and, for buttons, the plate behind it.
struct GuiStyle {
    int FontSize = 14;
    Color TextColor = Color::white();
    TextAnchor Alignment = TextAnchor::UpperLeft;
    FontWeight Weight = FontWeight::Regular;
    Color Background = Color::clear();
    // Space between the control's edge and its text, in pixels.
    float Padding = 2.0f;

    static GuiStyle Label() { return {}; }
    static GuiStyle Button() {
        return {14,
                Color::white(),
                TextAnchor::MiddleCenter,
                FontWeight::Regular,
                Color(0.25f, 0.25f, 0.25f, 0.85f),
                6.0f};
    }
};

}  // namespace mm
