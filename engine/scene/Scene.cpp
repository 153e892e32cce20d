/*
 * Owns the root objects of one scene and moves them in and out. Adding a root activates its tree
 * through SetParentObject, while TakeRoot only hands ownership back and leaves the links to its
 * caller.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

namespace mm {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    if (!root || root->_parent != nullptr || root->_scene != nullptr) {
        throw std::logic_error("Scene::AddRoot: the root must be a detached tree");
    }
    SceneObject& added = *root;
    _roots.push_back(std::move(root));
    // The root is already in _roots here, so hooks run by this call find it in the scene.
    added.SetParentObject(nullptr, this);
    return added;
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& root) {
    // The root must be one of this scene's, as the slot is used as found.
    auto slot = std::find_if(_roots.begin(), _roots.end(),
                             [&](const auto& owned) { return owned.get() == &root; });
    auto owned = std::move(*slot);
    _roots.erase(slot);
    return owned;
}

void Scene::Clear() {
    Engine& engine = Engine::Current();
    // Roots that hooks add while the scene ends are ended too.
    while (!_roots.empty()) {
        // Hooks may add to _roots, so the walk goes over a moved-out batch; its objects stay alive
        // until the whole batch has had its hooks.
        auto roots = std::move(_roots);
        _roots.clear();
        for (auto& root : roots) {
            engine.RunDestroyHooks(*root);
        }
    }
}

}  // namespace mm
