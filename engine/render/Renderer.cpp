/*
 * Holds a renderer's materials and caches its world bounds. Setting a material from outside clears
 * _ownsFirst, so the next GetMaterial copies the new first material instead of handing out one
 * that others may share. WorldBounds is worked out on request and kept.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace mm {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsFirst = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
    _ownsFirst = false;
}

Material& Renderer::GetMaterial() {
    if (!_ownsFirst) {
        auto own = _materials.empty() || !_materials.front()
                       ? std::make_shared<Material>()
                       : std::make_shared<Material>(*_materials.front());
        SetSharedMaterial(std::move(own));
        // Set after SetSharedMaterial, which clears the flag; the other way round, each call would
        // make another copy.
        _ownsFirst = true;
    }
    return *_materials.front();
}

Bounds Renderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    const std::uint64_t version = transform.WorldVersion();
    const Bounds local = LocalBounds();
    // Both are compared because the local bounds can change while the transform stands still.
    if (version != _worldBoundsVersion || local != _worldBoundsOf) {
        _worldBounds = Bounds::TransformBounds(transform.LocalToWorldMatrix(), local);
        _worldBoundsOf = local;
        _worldBoundsVersion = version;
    }
    return _worldBounds;
}

}  // namespace mm
