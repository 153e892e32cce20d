#pragma once

#include <string>

#include "engine/core/Vector4.h"
#include "engine/window/Rgba8Image.h"

namespace mm::tools {

// One picture of the interface: its asset name, its pixels and, for frames, the 9-slice border
// (left, bottom, right, top) written beside it.
struct GeneratedSprite {
    std::string Name;
    Rgba8Image Image;
    Vector4 Border;
};

}  // namespace mm::tools
