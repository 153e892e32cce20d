/*
 * Assembles the JSON fragments that scenes are made of, and wraps finished JSON as a file with a
 * path and text. Material and File yield files, while Transform, MeshObject and Lighting yield
 * values for the caller to place in its scene. Optional parts are dropped rather than written as
 * null or empty.
 */
#include "tools/scenegen/SceneParts.h"

namespace mm::tools {

GeneratedFile SceneParts::Material(const std::string& name, const Json& colour,
                                   const std::optional<Json>& emission) {
    Json material = {{"shader", "Standard"}, {"color", colour}};
    if (emission) {
        material["colors"] = {{"_EmissionColor", *emission}};
    }
    return File("Materials/" + name + ".json", material);
}

SceneParts::Json SceneParts::Transform(const Json& position, const Json& rotation,
                                       const Json& scale) {
    Json transform = Json::object();
    for (const auto& [key, value] :
         {std::pair{"position", position}, {"rotation", rotation}, {"scale", scale}}) {
        // Null marks a part as not given, which is what the default arguments pass. With all three
        // null the result is an empty object, which MeshObject then omits.
        if (!value.is_null()) {
            transform[key] = value;
        }
    }
    return transform;
}

SceneParts::Json SceneParts::MeshObject(const std::string& name, const std::string& mesh,
                                        const std::string& material, const Json& transform) {
    Json object = {{"name", name}};
    if (!transform.empty()) {
        object["transform"] = transform;
    }
    // The extra braces matter: a list of string-keyed pairs becomes an object, and the list around
    // such objects becomes an array. The single material is wrapped in an array the same way.
    object["components"] = {{{"type", "MeshFilter"}, {"mesh", mesh}},
                            {{"type", "MeshRenderer"}, {"materials", {material}}}};
    return object;
}

SceneParts::Json SceneParts::Lighting(const Json& rotation, const Json& light, const Json& sky) {
    Json components = Json::array();
    if (!light.empty()) {
        // The type is set first and the settings are merged after it, so it stays the first key in
        // the ordered JSON. A setting with the same key would replace it.
        Json setting = {{"type", "Light"}};
        setting.update(light);
        components.push_back(setting);
    }
    if (!sky.empty()) {
        Json setting = {{"type", "RenderSettings"}};
        setting.update(sky);
        components.push_back(setting);
    }
    return {{"name", "Lighting"},
            {"template", "Models/Environment/Lighting"},
            {"transform", {{"rotation", rotation}}},
            {"overrides", {{{"path", ""}, {"components", components}}}}};
}

GeneratedFile SceneParts::File(const std::string& path, const Json& json) {
    return {path, SceneJson::Text(json)};
}

}  // namespace mm::tools
