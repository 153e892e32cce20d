#pragma once

#include "engine/core/Rect.h"

namespace mm {

// A laid-out glyph: where it goes on screen (pixels from the bottom-left), its texels in the
// font's atlas, and which character of the text it draws (an index into the code points).
struct GlyphQuad {
    Rect Position;
    Rect Uv;
    int Character = 0;
};

}  // namespace mm
