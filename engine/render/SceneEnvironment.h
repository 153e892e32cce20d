#pragma once

#include "engine/core/Color.h"
#include "engine/render/FogMode.h"

namespace mm {

// The ambient light and fog a scene is drawn with.
struct SceneEnvironment {
    Color Ambient{0.2f, 0.2f, 0.2f};
    bool Fog = false;
    FogMode Mode = FogMode::Exponential;
    Color FogColor{0.5f, 0.5f, 0.5f};
    float FogDensity = 0.01f;
    float FogStart = 0.0f;
    float FogEnd = 300.0f;

    // How much fog covers a point `distance` in front of the camera: 0 none, 1 all; always 0
    // with fog off. A linear range that is empty or reversed fogs everything from its start.
    float FogAmount(float distance) const;
};

}  // namespace mm
