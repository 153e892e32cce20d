#pragma once

#include "engine/core/Color.h"

namespace mm {

// One character of a text after its rich-text tags are read, with the style they give it.
// A picture placeholder ("<quad size=.. width=.. />") is one element that draws nothing.
struct TextElement {
    char32_t Code = 0;
    bool Bold = false;
    bool Italic = false;
    bool HasColour = false;
    Color Colour = Color::white();
    // In interface units; 0 keeps the text's own size.
    float Size = 0.0f;
    bool Placeholder = false;
    float PlaceholderWidth = 1.0f;
};

}  // namespace mm
