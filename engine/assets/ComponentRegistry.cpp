/*
 * Indexes component types twice: _byName owns them and serves lookups from data files, while
 * _byType holds plain pointers to the same objects for lookups from live components. Insert fills
 * both maps together, and the Find functions report an unknown type as null.
 */
#include "engine/assets/ComponentRegistry.h"

#include <stdexcept>

namespace mm {

ComponentType& ComponentRegistry::Insert(std::unique_ptr<ComponentType> type) {
    if (_byName.contains(type->Name())) {
        throw std::logic_error("ComponentRegistry::Add: the type name \"" + type->Name() +
                               "\" is registered twice");
    }
    // Both checks come before either map changes, so a refused type leaves the registry as it was.
    if (_byType.contains(type->Type())) {
        throw std::logic_error("ComponentRegistry::Add: \"" + type->Name() +
                               "\" names a class that is already registered");
    }
    // Moving the unique_ptr does not move the object, so this reference and the pointer in _byType
    // stay valid.
    ComponentType& added = *type;
    _byType.emplace(added.Type(), &added);
    _byName.emplace(added.Name(), std::move(type));
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
    auto found = _byName.find(typeName);
    return found != _byName.end() ? found->second.get() : nullptr;
}

const ComponentType& ComponentRegistry::Get(std::string_view typeName) const {
    const ComponentType* type = Find(typeName);
    if (type == nullptr) {
        throw std::logic_error("ComponentRegistry::Get: no component type \"" +
                               std::string(typeName) + "\" is registered");
    }
    return *type;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
    auto found = _byType.find(typeid(component));
    return found != _byType.end() ? found->second : nullptr;
}

}  // namespace mm
