/*
 * Keeps the tree of scene objects, with each object owning its children and components, and works
 * out which objects are active. Attaching a tree sets its links and then calls RefreshActivation,
 * which walks down and tells the engine about each component whose object changed state. Those
 * calls can run hooks that change the tree again, so links, lists and flags are brought up to date
 * before them. A detached tree is inactive until it is attached.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace mm {

std::uint64_t SceneObject::s_hierarchyVersion = 0;

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, so that nothing below outlives what it hangs from.
    _children.clear();
    _componentTypes.clear();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto object = CreateDetached(std::move(name));
    if (parent != nullptr) {
        return parent->GetSceneObject().AddChild(std::move(object));
    }
    return SceneManager::Current().ActiveScene().AddRoot(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActivation();
}

Scene* SceneObject::GetScene() const {
    // Only a root carries the scene pointer, so the walk goes to the top; a detached tree gives
    // null.
    const SceneObject* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_scene;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    if (!child || child->_parent != nullptr || child->_scene != nullptr) {
        throw std::logic_error("SceneObject::AddChild: the child must be a detached tree");
    }
    SceneObject& added = *child;
    _children.push_back(std::move(child));
    added.SetParentObject(this, nullptr);
    return added;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& attached = *component;
    // _componentTypes runs parallel to _components, index for index, and holds each component's
    // dynamic type. Both are filled before activation so that hooks find the component.
    _componentTypes.push_back(&typeid(attached));
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        Engine::Current().OnComponentActivated(attached);
    }
    return attached;
}

bool SceneObject::ParentAllowsActive() const {
    // A root counts as active only in a scene, which is why no hooks run on a detached tree.
    return _parent != nullptr ? _parent->_activeInHierarchy : _scene != nullptr;
}

// Hooks may change the tree while it is walked: a hook that flips this object again has run the
// whole walk in the other direction itself, so this one stops.
void SceneObject::RefreshActivation() {
    const bool active = _activeSelf && !_dying && ParentAllowsActive();
    // An unchanged object ends the walk: turning on a child of an inactive parent gives false both
    // before and after, and its subtree is not visited.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    Engine& engine = Engine::Current();
    // The size is read afresh on each pass because a hook may attach a component, which can also
    // reallocate the vector; the component itself stays in place on the heap.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == active; ++i) {
        Component& component = *_components[i];
        if (active) {
            engine.OnComponentActivated(component);
        } else {
            engine.OnComponentDeactivated(component);
        }
    }
    if (_children.empty()) {
        return;
    }
    // A copy of the pointers, since hooks may add or remove children during the walk.
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    for (SceneObject* child : children) {
        if (_activeInHierarchy != active) {
            return;
        }
        // A child that a hook has moved elsewhere is no longer this object's to refresh.
        if (child->_parent == this) {
            child->RefreshActivation();
        }
    }
}

void SceneObject::SetParentObject(SceneObject* parent, Scene* scene) {
    _parent = parent;
    _scene = scene;
    HierarchyChanged();
    // Links and the dirty mark come before the refresh, which reads the links and may run hooks
    // that ask for the world pose.
    _transform.MarkWorldDirty();
    RefreshActivation();
}

// Leaves _activeInHierarchy as it was. The next attach compares against it, so a move between two
// active places runs no enable or disable hooks.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto slot = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
        // Ownership is taken out first; erasing the slot while it still owned this object would
        // destroy it.
        auto owned = std::move(*slot);
        siblings.erase(slot);
        _parent = nullptr;
        return owned;
    }
    if (_scene != nullptr) {
        auto owned = _scene->TakeRoot(*this);
        _scene = nullptr;
        return owned;
    }
    throw std::logic_error(
        "SceneObject::Detach: a detached root is owned by its holder; attach it with AddChild or "
        "Scene::AddRoot");
}

void SceneObject::RemoveComponent(Component& component) {
    auto slot = std::find_if(_components.begin(), _components.end(),
                             [&](const auto& owned) { return owned.get() == &component; });
    if (slot != _components.end()) {
        // The type goes first, as its index comes from slot, which the erase below invalidates.
        _componentTypes.erase(_componentTypes.begin() + (slot - _components.begin()));
        _components.erase(slot);
    }
}

}  // namespace mm
