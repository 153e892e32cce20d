#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mm {

class Scene;

// A node of the scene graph: a name, an active flag, a transform, components and children.
// It owns its components and children; a scene owns its root objects.
class SceneObject final : public Object {
public:
    // A new object at the root of the active scene, or under `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    // A new object outside every scene: inactive in the hierarchy, no hooks run until it is
    // attached. Templates are built this way.
    [[nodiscard]] static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The scene whose graph holds this object; null outside every scene.
    Scene* GetScene() const;
    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& GetChild(int index) const {
        return *_children.at(static_cast<std::size_t>(index));
    }
    // Attaches a detached tree under this object (keeping its local pose) and runs its hooks.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls `visit` with each T among the components, in order, without making a list.
    template <class T, class Visit>
    void VisitComponents(Visit&& visit) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Changes whenever a component starts or stops being active and enabled, or an object
    // moves in the scene graph: a list of the live components in tree order holds while this
    // stays the same.
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    explicit SceneObject(std::string name);

    static void HierarchyChanged() { ++s_hierarchyVersion; }

    Component& AttachComponent(std::unique_ptr<Component> component);
    // Recomputes the hierarchy flag of this subtree and runs the hooks of what changed.
    void RefreshActivation();
    bool ParentAllowsActive() const;
    void SetParentObject(SceneObject* parent, Scene* scene);
    std::unique_ptr<SceneObject> Detach();
    void RemoveComponent(Component& component);

    template <class T, class Visit>
    bool VisitComponentsInChildren(bool includeInactive, Visit&& visit) const;

    static std::uint64_t s_hierarchyVersion;

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;  // its destroy hooks are running
    Transform _transform{*this};
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on root objects only
    std::vector<std::unique_ptr<Component>> _components;
    // The dynamic type of each component, beside it: queries skip other types without reading
    // the components.
    std::vector<const std::type_info*> _componentTypes;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Component");
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
        if (auto* found = ComponentCast<T>(_components[i].get(), *_componentTypes[i])) {
            return found;
        }
    }
    return nullptr;
}

template <class T, class Visit>
void SceneObject::VisitComponents(Visit&& visit) const {
    for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
        if (auto* match = ComponentCast<T>(_components[i].get(), *_componentTypes[i])) {
            visit(match);
        }
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    VisitComponents<T>([&](T* match) { found.push_back(match); });
    return found;
}

// Pre-order: the object itself, then each child's subtree in order. `visit` returns false to
// stop the walk; so does this.
template <class T, class Visit>
bool SceneObject::VisitComponentsInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !_activeInHierarchy) {
        return true;
    }
    for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
        if (auto* match = ComponentCast<T>(_components[i].get(), *_componentTypes[i]);
            match != nullptr && !visit(match)) {
            return false;
        }
    }
    for (const auto& child : _children) {
        if (!child->VisitComponentsInChildren<T>(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren<T>(includeInactive, [&](T* match) {
        found = match;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponentsInChildren<T>(includeInactive, [&](T* match) {
        found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (includeInactive || object->_activeInHierarchy) {
            if (auto* found = object->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (includeInactive || object->_activeInHierarchy) {
            auto own = object->GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _object->GetComponentInParent<T>(includeInactive);
}

}  // namespace mm
