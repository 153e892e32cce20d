#pragma once

#include <vector>

#include "tools/mousegen/GeneratedFile.h"

namespace mm::tools {

// The Demo scene: the primitives lit and fogged, a spinning emissive torus, a glass ball, 200
// crates of one mesh in two materials (a few instanced draw calls), sparks, the frame-time
// overlay and a tap sound; with its materials.
class DemoScene {
public:
    static std::vector<GeneratedFile> Files();
};

}  // namespace mm::tools
