#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace mm {

// One screen-space quad: `Position` in pixels from the bottom-left corner of the screen, `Uv` in
// texels of its run's texture (texel units stay valid when the glyph atlas grows), `Colour`
// multiplied with the texture.
struct Quad2D {
    Rect Position;
    Rect Uv;
    Color Colour = Color::white();
};

}  // namespace mm
