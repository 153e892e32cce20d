#pragma once

#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mm {

// Draws a mesh deformed by bones. Its bones move the mesh, so its local bounds are its own
// setting; until one is given they are the mesh's bounds.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds LocalBounds() const override;
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::optional<Bounds> _localBounds;
};

}  // namespace mm
