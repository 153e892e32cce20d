#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/SceneEnvironment.h"

namespace mm {

// What the shader of an image effect may read of the camera whose picture the effect works on:
// the picture as the camera drew it, with its depth buffer, the camera's clip planes and the
// scene's fog.
struct ImageEffectCamera {
    const RenderTexture* Picture = nullptr;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    SceneEnvironment Environment;
};

}  // namespace mm
