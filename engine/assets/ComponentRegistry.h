#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/assets/ComponentTypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace mm {

// The component types that templates and scenes may name. Each module registers its own types
// explicitly (RegisterRenderComponents(registry), ...) from whoever sets up the engine.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers T under `typeName`; a name or a type registered twice is a programmer's mistake.
    template <class T>
    requires std::is_default_constructible_v<T> ComponentTypeBuilder<T> Add(std::string typeName) {
        return Add<T>(std::move(typeName),
                      [](SceneObject& object) -> T& { return object.AddComponent<T>(); });
    }
    template <class T>
    ComponentTypeBuilder<T> Add(std::string typeName, std::function<T&(SceneObject&)> factory) {
        auto type = std::make_unique<ComponentType>(
            std::move(typeName), typeid(T),
            [factory = std::move(factory)](SceneObject& object) -> Component& {
                return factory(object);
            },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return ComponentTypeBuilder<T>(Insert(std::move(type)));
    }

    const ComponentType* Find(std::string_view typeName) const;
    // Like Find, for types that must be there: an unknown name throws std::logic_error.
    const ComponentType& Get(std::string_view typeName) const;
    // The type registered for the exact dynamic type of `component`; null when none is.
    const ComponentType* FindFor(const Component& component) const;
    template <class T>
    const ComponentType* FindFor() const {
        auto found = _byType.find(typeid(T));
        return found != _byType.end() ? found->second : nullptr;
    }

private:
    ComponentType& Insert(std::unique_ptr<ComponentType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
    std::unordered_map<std::type_index, ComponentType*> _byType;
};

}  // namespace mm
