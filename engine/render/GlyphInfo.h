#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace mm {

// One glyph at one pixel size. `AtlasRect` is its bitmap in texels of the font's atlas (empty
// for glyphs with no ink, like a space); `Bearing` goes from the pen on the baseline to the
// bitmap's left edge (x) and top edge (y, up).
struct GlyphInfo {
    unsigned int Index = 0;
    Rect AtlasRect;
    Vector2 Bearing;
    float Advance = 0.0f;

    bool HasInk() const { return AtlasRect.width > 0 && AtlasRect.height > 0; }
};

}  // namespace mm
