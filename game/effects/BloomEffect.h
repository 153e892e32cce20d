#pragma once

#include <array>
#include <memory>

#include "engine/core/Vector4.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Shader.h"
#include "game/effects/EffectMaterial.h"

namespace mm::game {

// A glow around what is brighter than a threshold: the bright part of the picture is taken at
// half size, halved again level by level, added back up level by level, and laid over the
// picture (or, with Debug, shown alone).
class BloomEffect final : public ImageEffect {
public:
    static constexpr int BoxDownPrefilterPass = 0;
    static constexpr int BoxDownPass = 1;
    static constexpr int BoxUpPass = 2;
    static constexpr int ApplyBloomPass = 3;
    static constexpr int DebugBloomPass = 4;
    // The levels there are slots for.
    static constexpr int MaxLevels = 16;

    std::shared_ptr<const Shader> BloomShader;
    float Intensity = 1.0f;
    // The largest number of half-size levels, within 1..MaxLevels.
    int Iterations = 4;
    // Brightness above which pixels glow.
    float Threshold = 1.0f;
    // The softness of the threshold's knee, as a fraction of the threshold.
    float SoftThreshold = 0.5f;
    bool Debug = false;

    // What the shader's "_Filter" gets: (threshold, threshold − knee, 2 × knee,
    // 0.25 ÷ (knee + 0.00001)) with knee = threshold × softThreshold.
    static Vector4 Filter(float threshold, float softThreshold);

    // Null until the first picture.
    const Material* BloomMaterial() const { return _bloom.Existing(); }

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

private:
    std::array<std::shared_ptr<RenderTexture>, MaxLevels> _textures;
    EffectMaterial _bloom;
};

}  // namespace mm::game
