#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace mm {

Bounds MeshRenderer::LocalBounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter != nullptr && filter->SharedMesh() ? filter->SharedMesh()->LocalBounds()
                                                     : Bounds();
}

}  // namespace mm
