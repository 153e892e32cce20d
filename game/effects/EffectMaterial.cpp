/*
 * Makes the material on the first call that brings a shader, and keeps it until Destroy; until
 * then a different shader is ignored.
 */
#include "game/effects/EffectMaterial.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace mm::game {

Material* EffectMaterial::Get(const std::shared_ptr<const Shader>& shader,
                              const Component& effect) {
    if (_material == nullptr && shader != nullptr) {
        _material = std::make_unique<Material>(shader);
    }
    // Destroy leaves this flag set, so the warning comes at most once.
    if (_material == nullptr && !_missingReported) {
        _missingReported = true;
        Log::Warning("no shader is set, so the picture passes unchanged", effect.ToString());
    }
    return _material.get();
}

}  // namespace mm::game
