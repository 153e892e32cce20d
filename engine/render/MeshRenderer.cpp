/*
 * Finds the object's MeshFilter when first needed, keeps it, and takes the bounds from its current
 * mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace mm {

Bounds MeshRenderer::LocalBounds() const {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    return _filter && _filter->SharedMesh() ? _filter->SharedMesh()->LocalBounds() : Bounds();
}

}  // namespace mm
