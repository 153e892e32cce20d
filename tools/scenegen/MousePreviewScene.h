#pragma once

#include <vector>

#include "tools/mousegen/GeneratedFile.h"

namespace mm::tools {

// The MousePreview scene: the mouse on a straight floor of tiles in two colours with low kerbs
// (three meshes of boxes), seen by a camera that follows it, and the director that plays its
// loop; with the floor's meshes and materials.
class MousePreviewScene {
public:
    static constexpr double FloorLength = 90;
    static constexpr double FloorWidth = 2;
    static constexpr double TileLength = 1;

    static std::vector<GeneratedFile> Files();
};

}  // namespace mm::tools
