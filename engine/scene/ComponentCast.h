#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace mm {

// `component` as a T, or null: what dynamic_cast gives, faster. A failing dynamic_cast compares
// type names as strings at each level of the class tree, which dominated the scene's queries;
// here whether the component's dynamic type is a T is found out once per type and remembered.
// Queries mostly meet the same type many times running (a walk over coins, over a canvas), so
// the last answer is kept in front of the table and most calls hash nothing.
//
// A holder that knows the component's dynamic type (the scene object keeps it beside each
// component) passes it, so that a component of another type is not even read.
namespace detail {

// Whether `type` is a T, worked out once per type; out of line, the inlined casts stay small.
template <class T>
[[gnu::noinline]] bool IsA(Component* component, const std::type_info& type) {
    thread_local std::unordered_map<const std::type_info*, bool> s_isT;
    auto known = s_isT.find(&type);
    if (known == s_isT.end()) {
        known = s_isT.emplace(&type, dynamic_cast<T*>(component) != nullptr).first;
    }
    return known->second;
}

}  // namespace detail

template <class T>
T* ComponentCast(Component* component, const std::type_info& dynamicType) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        thread_local const std::type_info* s_lastType = nullptr;
        thread_local bool s_lastIsT = false;
        if (&dynamicType != s_lastType) {
            s_lastIsT = detail::IsA<T>(component, dynamicType);
            s_lastType = &dynamicType;
        }
        if (!s_lastIsT) {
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
T* ComponentCast(Component* component) {
    return component != nullptr ? ComponentCast<T>(component, typeid(*component)) : nullptr;
}

template <class T>
const T* ComponentCast(const Component* component) {
    // Only looked at, and handed back as const.
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace mm
