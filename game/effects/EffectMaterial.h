#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace mm {
class Component;
}  // namespace mm

namespace mm::game {

// The material an image effect draws through, made from the effect's shader on first use and
// kept out of every saved scene. Without a shader there is none: the effect then passes its
// picture on unchanged, and says so once.
class EffectMaterial {
public:
    // Null when `shader` is null.
    Material* Get(const std::shared_ptr<const Shader>& shader, const Component& effect);
    Material* Existing() const { return _material.get(); }
    void Destroy() { _material.reset(); }

private:
    std::unique_ptr<Material> _material;
    bool _missingReported = false;
};

}  // namespace mm::game
