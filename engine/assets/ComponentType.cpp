/*
 * Turns a component's JSON object into a list of setters to run later. Setup code fills the tables
 * of settings and properties, and ReadSettings then picks the parser for each key, which checks
 * the value now and returns an applier for use on each built component.
 */
#include "engine/assets/ComponentType.h"

#include <stdexcept>

#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"

namespace mm {

ComponentType::ComponentType(std::string name, std::type_index type, Factory factory,
                             Matcher isInstance)
    : _name(std::move(name)),
      _type(type),
      _factory(std::move(factory)),
      _isInstance(std::move(isInstance)) {}

void ComponentType::AddSetting(std::string field, SettingParser parser) {
    // ReadSettings skips these two keys, so a setting under either name would never be read.
    if (field == TypeKey || field == EnabledKey) {
        throw std::logic_error("ComponentType::AddSetting: \"" + field + "\" of " + _name +
                               " is a reserved key");
    }
    if (!_settings.emplace(field, std::move(parser)).second) {
        throw std::logic_error("ComponentType::AddSetting: " + _name + " already has a setting \"" +
                               field + "\"");
    }
}

void ComponentType::AddProperty(std::string name, AnimatableProperty property) {
    if (!_properties.emplace(name, std::move(property)).second) {
        throw std::logic_error("ComponentType::AddProperty: " + _name +
                               " already has a property \"" + name + "\"");
    }
}

void ComponentType::Inherit(const ComponentType& base) {
    // Map insert keeps entries that already exist, so a type's own settings win when they are
    // added before this call. Adding one afterwards under an inherited name throws as a duplicate.
    _settings.insert(base._settings.begin(), base._settings.end());
    _properties.insert(base._properties.begin(), base._properties.end());
}

const SettingParser* ComponentType::FindSetting(std::string_view field) const {
    auto found = _settings.find(field);
    return found != _settings.end() ? &found->second : nullptr;
}

const AnimatableProperty* ComponentType::FindProperty(std::string_view name) const {
    auto found = _properties.find(name);
    return found != _properties.end() ? &found->second : nullptr;
}

std::vector<SettingApplier> ComponentType::ReadSettings(const nlohmann::json& object,
                                                        ReadContext& context) const {
    std::vector<SettingApplier> appliers;
    // The JSON library keeps object keys sorted, so the appliers come out in key order, not in the
    // order written in the file.
    for (const auto& [key, value] : object.items()) {
        if (key == TypeKey || key == EnabledKey) {
            continue;
        }
        const SettingParser* parser = FindSetting(key);
        if (parser == nullptr) {
            // Fail always throws, so the parser is not null below.
            context.Fail(_name + "." + key, "unknown setting of " + _name);
        }
        try {
            // A parser knows only the value, so the type and key are added here, as in
            // "BoxCollider.size". A LoadError from a nested asset is not caught and keeps naming
            // its own file.
            appliers.push_back((*parser)(value, context));
        } catch (const SettingError& e) {
            context.Fail(_name + "." + key, e.what());
        }
    }
    return appliers;
}

}  // namespace mm
