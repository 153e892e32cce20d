/*
 * Resolves a path by searching the root's transform tree, then steps from the transform found to
 * its object.
 */
#include "engine/assets/BuildContext.h"

#include "engine/scene/SceneObject.h"

namespace mm {

SceneObject* BuildContext::FindObject(std::string_view path) const {
    if (path.empty() || path == ".") {
        return _root;
    }
    Transform* found = _root->GetTransform().Find(path);
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

}  // namespace mm
