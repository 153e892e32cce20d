#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

// The parts of a control found by scene-object names, as the scene contract of the menus names
// them. A name met twice where it must be unique, or a part that is missing, is a scene error: a
// std::logic_error naming the owner, which stops the owner's set-up.
class SceneParts {
public:
    template <class T>
    using Table = std::map<std::string, Ref<T>>;

    static std::string OwnName(const Component& part) { return part.GetSceneObject().Name(); }
    static std::string ParentName(const Component& part) {
        const Transform* parent = part.GetTransform().Parent();
        return parent != nullptr ? parent->GetSceneObject().Name() : std::string();
    }

    // Every T below `owner`, inactive ones included, keyed by `key` of each.
    template <class T, class Key>
    static Table<T> Keyed(const Component& owner, Key key) {
        Table<T> table;
        for (T* part : owner.GetComponentsInChildren<T>(true)) {
            if (!table.emplace(key(*part), Ref<T>(part)).second) {
                throw std::logic_error(Owner(owner) + ": two " + std::string(TypeName<T>()) +
                                       " controls are keyed \"" + key(*part) + "\"");
            }
        }
        return table;
    }

    template <class T>
    static T& Get(const Table<T>& table, const std::string& name, const Component& owner) {
        const auto found = table.find(name);
        if (found == table.end() || !found->second) {
            throw Missing<T>(owner, name);
        }
        return *found->second;
    }

    // The first T below `owner` (inactive ones included) on an object named `name`; null when
    // there is none.
    template <class T>
    static T* FindNamed(const Component& owner, const std::string& name) {
        for (T* part : owner.GetComponentsInChildren<T>(true)) {
            if (OwnName(*part) == name) {
                return part;
            }
        }
        return nullptr;
    }
    template <class T>
    static T& GetNamed(const Component& owner, const std::string& name) {
        T* found = FindNamed<T>(owner, name);
        if (found == nullptr) {
            throw Missing<T>(owner, name);
        }
        return *found;
    }

    // The first T on `owner`'s object or below it whose object is active up to there; null when
    // there is none. Also right in a creation hook, before the children's hierarchy flags are set.
    template <class T>
    static T* FirstActive(const Component& owner) {
        for (T* part : owner.GetComponentsInChildren<T>(true)) {
            if (ComponentHelper::IsActiveBelow(part->GetSceneObject(), owner.GetSceneObject())) {
                return part;
            }
        }
        return nullptr;
    }

    // Every T below `owner` (inactive ones included) on an object named `name`, keyed by the
    // name of its parent: parts of one name, each under a different parent.
    template <class T>
    static Table<T> ByParent(const Component& owner, const std::string& name) {
        Table<T> table;
        for (T* part : owner.GetComponentsInChildren<T>(true)) {
            if (OwnName(*part) == name && !table.emplace(ParentName(*part), part).second) {
                throw std::logic_error(Owner(owner) + ": two \"" + name + "\" under \"" +
                                       ParentName(*part) + "\"");
            }
        }
        return table;
    }

private:
    static std::string Owner(const Component& owner) { return owner.ToString(); }
    template <class T>
    static std::logic_error Missing(const Component& owner, const std::string& name) {
        return std::logic_error(Owner(owner) + " has no " + std::string(TypeName<T>()) + " \"" +
                                name + "\"");
    }
};

}  // namespace mm::game
