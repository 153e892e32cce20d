#pragma once

#include <string_view>

namespace mm {

// One render quality level: what the renderer spends on each frame.
struct QualityLevel {
    std::string_view Name;
    // Whether cameras run their image effects (bloom, colour passes, fog from depth).
    bool ImageEffects;
    // The 3D scene is drawn at this fraction of its viewport's size and scaled up to it.
    float RenderScale;
};

}  // namespace mm
