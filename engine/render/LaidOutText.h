#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/GlyphQuad.h"

namespace mm {

// Text laid out at one size: a quad per glyph with ink, in text order (white space makes none);
// the pen advance of every character (kerning with the one before included, 0 for a line
// break); the size of the text's box.
struct LaidOutText {
    std::vector<GlyphQuad> Quads;
    std::vector<float> Advances;
    Vector2 Size;
    int Lines = 0;
};

}  // namespace mm
