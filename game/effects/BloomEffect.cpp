/*
 * Builds the glow in one chain of temporary textures: a filtered half-size copy, smaller copies
 * down to the last level, then the same way back up into slot 0, which is laid over the source.
 * Each texture is given back as soon as the next larger one has taken it in.
 */
#include "game/effects/BloomEffect.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/render/Graphics.h"

namespace mm::game {

namespace {

// Halving stops before a level would be less than two pixels high (or wide).
constexpr int SmallestHalved = 4;

}  // namespace

Vector4 BloomEffect::Filter(float threshold, float softThreshold) {
    const float knee = threshold * softThreshold;
    // With 1 and 0.5 the knee is 0.5 and the result about (1, 0.5, 1, 0.5); the small addend keeps
    // the division finite when the knee is 0.
    return {threshold, threshold - knee, 2.0f * knee, 0.25f / (knee + 0.00001f)};
}

void BloomEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    Material* bloom = _bloom.Get(BloomShader, *this);
    if (bloom == nullptr) {
        Graphics::Blit(source, destination);
        return;
    }
    bloom->SetVector("_Filter", Filter(Threshold, SoftThreshold));
    bloom->SetFloat("_Intensity", Mathf::GammaToLinearSpace(Intensity));

    int width = std::max(source.Width() / 2, 1);
    int height = std::max(source.Height() / 2, 1);
    _textures[0] = RenderTexture::GetTemporary(width, height, false, source.Format());
    Graphics::Blit(source, _textures[0].get(), bloom, BoxDownPrefilterPass);
    int current = 0;
    const int levels = std::clamp(Iterations, 1, MaxLevels);
    // A 540x960 picture with 4 levels gives 270x480, 135x240, 67x120 and 33x60.
    while (current + 1 < levels && height >= SmallestHalved && width >= SmallestHalved) {
        width /= 2;
        height /= 2;
        _textures[current + 1] = RenderTexture::GetTemporary(width, height, false, source.Format());
        Graphics::Blit(*_textures[current], _textures[current + 1].get(), bloom, BoxDownPass);
        ++current;
    }
    for (; current > 0; --current) {
        Graphics::Blit(*_textures[current], _textures[current - 1].get(), bloom, BoxUpPass);
        RenderTexture::ReleaseTemporary(std::move(_textures[current]));
        _textures[current] = nullptr;
    }
    // Slot 0 has to live until this last pass has read it.
    if (Debug) {
        Graphics::Blit(*_textures[0], destination, bloom, DebugBloomPass);
    } else {
        bloom->SetTexture("_SourceTex", source);
        Graphics::Blit(*_textures[0], destination, bloom, ApplyBloomPass);
    }
    RenderTexture::ReleaseTemporary(std::move(_textures[0]));
    _textures[0] = nullptr;
}

}  // namespace mm::game
