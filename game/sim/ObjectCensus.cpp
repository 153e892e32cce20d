/*
 * Counts scene objects by walking down the transforms from each root; the plain count is the
 * filtered one with nothing left out.
 */
#include "game/sim/ObjectCensus.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace mm::game {

namespace {

std::size_t CountBelow(const Transform& transform,
                       const std::unordered_set<const SceneObject*>& left) {
    // Returning before the children are visited drops the whole subtree: a root with two children,
    // one of them in `left`, counts 2.
    if (left.contains(&transform.GetSceneObject())) {
        return 0;
    }
    std::size_t count = 1;
    for (int child = 0; child < transform.ChildCount(); ++child) {
        count += CountBelow(transform.GetChild(child), left);
    }
    return count;
}

}  // namespace

std::size_t ObjectCensus::Count(const std::vector<SceneObject*>& roots) {
    return CountOutside(roots, {});
}

std::size_t ObjectCensus::CountOutside(const std::vector<SceneObject*>& roots,
                                       const std::unordered_set<const SceneObject*>& left) {
    std::size_t count = 0;
    for (const SceneObject* root : roots) {
        count += CountBelow(root->GetTransform(), left);
    }
    return count;
}

}  // namespace mm::game
