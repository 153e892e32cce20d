/*
 * Walks the JSON of an object tree and turns it into definitions, refusing unknown keys and wrong
 * kinds on the way. ReadTree opens a ReadContext for the file and ReadObject recurses through the
 * children, handing transforms, components and overrides to their own readers. All of them share
 * that one context, whose object path must match the object being read, because errors take their
 * location from it. SettingErrors from value readers and template lookups are caught here and
 * reported through context.Fail with the field added.
 */
#include "engine/assets/TemplateReader.h"

#include <algorithm>
#include <initializer_list>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/SettingValue.h"

namespace mm {

namespace {

void RequireObject(const nlohmann::json& node, const std::string& field,
                   const ReadContext& context) {
    if (!node.is_object()) {
        context.Fail(field, "expected an object");
    }
}

void RequireArray(const nlohmann::json& node, const std::string& field,
                  const ReadContext& context) {
    if (!node.is_array()) {
        context.Fail(field, "expected a list");
    }
}

// Refuses the first key outside `allowed`, so a misspelt optional field fails instead of being
// ignored. `prefix` gives the full field name: "transform." and "scal" are reported as
// "transform.scal".
void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
               const std::string& prefix, const ReadContext& context) {
    for (const auto& [key, value] : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            context.Fail(prefix + key, "unknown field");
        }
    }
}

// The value of `key` read as V, or nothing when the key is absent.
template <class V>
std::optional<V> ReadKey(const nlohmann::json& node, std::string_view key, const std::string& field,
                         ReadContext& context) {
    auto found = node.find(key);
    if (found == node.end()) {
        // Absent differs from present but wrong: a key holding null is present, so it goes to Read
        // and fails there for types that need another kind.
        return std::nullopt;
    }
    try {
        return SettingValue<V>::Read(*found, context);
    } catch (const SettingError& e) {
        // Fail does not return, so no value is needed after it.
        context.Fail(field, e.what());
    }
}

// Null means the key is absent, while an empty list gives a valid pointer. The pointer refers into
// `node`, which must outlive its use.
const nlohmann::json* FindList(const nlohmann::json& node, std::string_view key,
                               const ReadContext& context) {
    auto found = node.find(key);
    if (found == node.end()) {
        return nullptr;
    }
    RequireArray(*found, std::string(key), context);
    return &*found;
}

std::string Indexed(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

}  // namespace

ObjectDefinition TemplateReader::ReadTree(const nlohmann::json& node, const std::string& file,
                                          const std::string& defaultName) const {
    // One context serves the whole tree; ReadObject moves its object path along as it descends.
    ReadContext context(file, _assets);
    return ReadObject(node, context, "", defaultName, 0);
}

ObjectDefinition TemplateReader::ReadObject(const nlohmann::json& node, ReadContext& context,
                                            const std::string& parentPath,
                                            const std::string& defaultName, int depth) const {
    RequireObject(node, "", context);
    // The name is read before the other fields because the object path needs it. Faults up to
    // SetObjectPath are still reported under the path set before, which for a child is its
    // parent's.
    auto name = ReadKey<std::string>(node, "name", "name", context);
    if (!name && defaultName.empty()) {
        context.Fail("name", "a root object of a scene needs a name");
    }
    ObjectDefinition object;
    object.Name = name.value_or(defaultName);
    // A "Door" below "Room" gets "Room/Door"; a root's path is just its name.
    const std::string path = parentPath.empty() ? object.Name : parentPath + "/" + object.Name;
    context.SetObjectPath(path);
    // The root has depth 0, so objects at depth 64 are still read and one at 65 is refused before
    // its own children are visited.
    if (depth > MaxDepth) {
        context.Fail("children", "the tree is nested too deeply");
    }
    CheckKeys(node,
              {"name", "active", "transform", "components", "children", "template", "overrides"},
              "", context);
    object.Active = ReadKey<bool>(node, "active", "active", context);
    ReadTransform(node, object, context);
    // The lookup by name gives a shared template, which the definition holds on to; the builder
    // later makes a new copy from it for each instance.
    if (auto instance = ReadKey<std::string>(node, "template", "template", context)) {
        try {
            object.Instance = _assets->Get<JsonTemplate>(*instance);
        } catch (const SettingError& e) {
            context.Fail("template", e.what());
        }
    }
    if (const auto* components = FindList(node, "components", context)) {
        object.Components = ReadComponents(*components, "components", context);
    }
    if (const auto* overrides = FindList(node, "overrides", context)) {
        // Even an empty "overrides" list is refused without a template, as the test is on the key
        // being there.
        if (!object.Instance) {
            context.Fail("overrides", "only an instance of a template has overrides");
        }
        object.Overrides = ReadOverrides(*overrides, context);
    }
    if (const auto* children = FindList(node, "children", context)) {
        object.Children.reserve(children->size());
        for (std::size_t i = 0; i < children->size(); ++i) {
            const auto& child = (*children)[i];
            // Checked here because ReadObject's own message speaks of a scene root. A child that
            // is not an object passes this test and is refused by RequireObject in the call below.
            if (child.is_object() && !child.contains("name")) {
                context.Fail(Indexed("children", i) + ".name", "a child object needs a name");
            }
            object.Children.push_back(ReadObject(child, context, path, "", depth + 1));
            // The child left its own path in the context. Without this reset, a fault in the next
            // child entry would be reported under its sibling.
            context.SetObjectPath(path);
        }
    }
    return object;
}

// Fields that are not given stay empty instead of taking a default, which tells the builder to
// leave that part of the transform alone.
void TemplateReader::ReadTransform(const nlohmann::json& node, ObjectDefinition& object,
                                   ReadContext& context) const {
    auto transform = node.find("transform");
    if (transform == node.end()) {
        return;
    }
    RequireObject(*transform, "transform", context);
    CheckKeys(*transform, {"position", "rotation", "scale"}, "transform.", context);
    object.Position = ReadKey<Vector3>(*transform, "position", "transform.position", context);
    object.Rotation = ReadKey<Quaternion>(*transform, "rotation", "transform.rotation", context);
    object.Scale = ReadKey<Vector3>(*transform, "scale", "transform.scale", context);
}

std::vector<ComponentDefinition> TemplateReader::ReadComponents(const nlohmann::json& list,
                                                                const std::string& field,
                                                                ReadContext& context) const {
    std::vector<ComponentDefinition> components;
    components.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index goes into the field name, so a fault in the second entry is reported under
        // "components[1]".
        components.push_back(ReadComponent(list[i], Indexed(field, i), context));
    }
    return components;
}

// Finds the type first, since only the type knows which settings the node may hold. For the same
// reason CheckKeys is not used here: the whole node, with its type and enabled keys, goes to
// ReadSettings.
ComponentDefinition TemplateReader::ReadComponent(const nlohmann::json& node,
                                                  const std::string& field,
                                                  ReadContext& context) const {
    RequireObject(node, field, context);
    const std::string typeField = field + ".type";
    auto typeName = ReadKey<std::string>(node, ComponentType::TypeKey, typeField, context);
    if (!typeName) {
        context.Fail(typeField, "a component needs a type");
    }
    ComponentDefinition component;
    component.Type = _registry->Find(*typeName);
    if (component.Type == nullptr) {
        context.Fail(typeField, "unknown component type \"" + *typeName + "\"");
    }
    // A component is enabled unless the file says otherwise.
    component.Enabled =
        ReadKey<bool>(node, ComponentType::EnabledKey, field + ".enabled", context).value_or(true);
    component.Settings = component.Type->ReadSettings(node, context);
    return component;
}

std::vector<OverrideDefinition> TemplateReader::ReadOverrides(const nlohmann::json& list,
                                                              ReadContext& context) const {
    std::vector<OverrideDefinition> overrides;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = Indexed("overrides", i);
        RequireObject(list[i], field, context);
        CheckKeys(list[i], {"path", "active", "components"}, field + ".", context);
        OverrideDefinition change;
        // A missing path is stored as an empty one, the same as writing "".
        change.Path = ReadKey<std::string>(list[i], "path", field + ".path", context).value_or("");
        change.Active = ReadKey<bool>(list[i], "active", field + ".active", context);
        auto components = list[i].find("components");
        if (components != list[i].end()) {
            RequireArray(*components, field + ".components", context);
            change.Components = ReadComponents(*components, field + ".components", context);
        }
        // Whether the path and the component types exist in the instance is found out only by the
        // builder, which has no ReadContext. These three fields let its LoadError still point at
        // this entry of the file.
        change.File = context.File();
        change.ObjectPath = context.ObjectPath();
        change.Field = field;
        overrides.push_back(std::move(change));
    }
    return overrides;
}

}  // namespace mm
