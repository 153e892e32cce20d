#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace mm {

// What draws an object: its materials and its bounds. Materials are shared (an asset used by
// many renderers) until GetMaterial asks for this renderer's own copy.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of its first material, made on the first call (a default
    // material when it has none); changing it changes no other renderer.
    Material& GetMaterial();

    // The bounds in the object's own space, and around them in world space (kept until the
    // object moves or its local bounds change).
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownsFirst = false;
    mutable Bounds _worldBounds;
    mutable Bounds _worldBoundsOf;
    // The transform's world version the bounds were made at; none yet.
    mutable std::uint64_t _worldBoundsVersion = UINT64_MAX;
};

}  // namespace mm
