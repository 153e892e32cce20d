/*
 * Gives the bounds set by hand, else the mesh's, else default ones.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace mm {

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (_localBounds) {
        return *_localBounds;
    }
    return _mesh ? _mesh->LocalBounds() : Bounds();
}

}  // namespace mm
