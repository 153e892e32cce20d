#pragma once

#include <memory>

#include "engine/render/ImageEffect.h"
#include "engine/render/Shader.h"
#include "game/effects/EffectMaterial.h"

namespace mm::game {

// One colour pass over the picture with four values that the shader reads as "_Strength",
// "_Red", "_Green" and "_Blue". It switches itself off at its start when image effects cannot
// run here or its shader is missing or not supported.
class BloomColor final : public ImageEffect {
public:
    float Strength = 0.5f;
    float Red = 0.5f;
    float Green = 0.5f;
    float Blue = 0.5f;
    std::shared_ptr<const mm::Shader> ColorShader;

    // Made from the shader on first use; null without one.
    Material* GetMaterial() { return _material.Get(ColorShader, *this); }

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    EffectMaterial _material;
};

}  // namespace mm::game
