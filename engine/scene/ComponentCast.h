#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace mm {

// `component` as a T, or null: what dynamic_cast gives, faster. A failing dynamic_cast compares
// type names as strings at each level of the class tree, which dominated the scene's queries;
// here whether a component class is a T is found out once and kept in a table indexed by the
// class's slot, so a query costs an index, not a search.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        // Per class slot: 0 not known yet, 1 a T, 2 not.
        thread_local std::vector<std::uint8_t> s_isT;
        if (component == nullptr) {
            return nullptr;
        }
        const std::size_t slot = component->ClassSlot();
        if (slot >= s_isT.size()) {
            s_isT.resize(slot + 1, 0);
        }
        if (s_isT[slot] == 0) {
            s_isT[slot] = dynamic_cast<T*>(component) != nullptr ? 1 : 2;
        }
        if (s_isT[slot] == 2) {
            return nullptr;
        }
        // A downcast to a component class needs no look-up; an interface is a cross-cast.
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    // Only looked at, and handed back as const.
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace mm
