#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AnimatableProperty.h"

namespace mm {

class BuildContext;
class Component;
class ReadContext;
class SceneObject;

// One read setting of a component, applied to every component built from the definition.
using SettingApplier = std::function<void(Component&, const BuildContext&)>;
// Reads one setting's JSON value (throwing SettingError when it is malformed) into its applier.
using SettingParser = std::function<SettingApplier(const nlohmann::json&, ReadContext&)>;

// A registered component type: its data name (the class name, "BoxCollider"), how to add one to
// an object, the settings its data may carry and the properties animations may drive.
class ComponentType {
public:
    using Factory = std::function<Component&(SceneObject&)>;
    using Matcher = std::function<bool(const Component&)>;

    // Keys of a component's JSON object that are not settings of its type.
    static constexpr std::string_view TypeKey = "type";
    static constexpr std::string_view EnabledKey = "enabled";

    ComponentType(std::string name, std::type_index type, Factory factory, Matcher isInstance);

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    // Adds a new component of this type to `object`, with its hooks as AddComponent runs them.
    Component& AddTo(SceneObject& object) const { return _factory(object); }
    // True for a component of this type or of a type derived from it.
    bool IsInstance(const Component& component) const { return _isInstance(component); }

    void AddSetting(std::string field, SettingParser parser);
    void AddProperty(std::string name, AnimatableProperty property);
    // Takes over the settings and properties of `base` that this type does not define itself.
    void Inherit(const ComponentType& base);

    const SettingParser* FindSetting(std::string_view field) const;
    const AnimatableProperty* FindProperty(std::string_view name) const;
    const std::map<std::string, AnimatableProperty, std::less<>>& Properties() const {
        return _properties;
    }

    // Reads every setting of a component's JSON object. A key that is not a setting of this
    // type (other than "type" and "enabled") or a malformed value throws a LoadError naming it.
    std::vector<SettingApplier> ReadSettings(const nlohmann::json& object,
                                             ReadContext& context) const;

private:
    std::string _name;
    std::type_index _type;
    Factory _factory;
    Matcher _isInstance;
    std::map<std::string, SettingParser, std::less<>> _settings;
    std::map<std::string, AnimatableProperty, std::less<>> _properties;
};

}  // namespace mm
