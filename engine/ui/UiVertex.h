#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace mm {

// A corner of a built interface quad: position in the graphic's own coordinates (the pivot at
// (0, 0)), colour, and texture coordinates in texels of its glyph's atlas.
struct UiVertex {
    Vector3 Position;
    Color Colour = Color::white();
    Vector2 Uv;
};

}  // namespace mm
