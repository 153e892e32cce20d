#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/LaidOutText.h"

namespace mm {

class Font;

// The primitive that interface text is built on: lines break at '\n' only (wrapping and
// alignment are the toolkit's). Positions are whole pixels, so glyphs map texel to pixel.
class TextLayout {
public:
    // Tab stops are this many spaces wide.
    static constexpr int TabSpaces = 4;

    // `topLeft` is the top-left corner of the first line's box in pixels from the bottom-left of
    // the screen; later lines go down by the line height × `lineSpacing`. The text is UTF-8.
    static LaidOutText LayOut(Font& font, std::string_view text, int pixelSize, Vector2 topLeft,
                              float lineSpacing = 1.0f);
    // The box LayOut would give: the widest line by the height of the lines.
    static Vector2 Measure(Font& font, std::string_view text, int pixelSize,
                           float lineSpacing = 1.0f);
};

}  // namespace mm
