/*
 * Turns a material's JSON into a Material. Load fetches the file and opens a read context for it;
 * Read then walks the fields and passes each to a typed reader. Faults are reported through the
 * context, with the field's name, so that they point into the file.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/SettingValue.h"

namespace mm {

namespace {

template <class V>
V ReadValue(const nlohmann::json& value, const std::string& field, ReadContext& context) {
    // A SettingError does not know which field it came from, so it is caught here and reported
    // again with the field.
    try {
        return SettingValue<V>::Read(value, context);
    } catch (const SettingError& e) {
        context.Fail(field, e.what());
    }
}

// Calls `set(property, value)` for every entry of the property map under `key`.
template <class V, class Set>
void ReadProperties(const nlohmann::json& json, const std::string& key, ReadContext& context,
                    Set set) {
    // The const operator[] needs the key to exist; it does, since Read takes it from this same
    // object.
    const auto& map = json[key];
    if (!map.is_object()) {
        context.Fail(key, "expected an object of properties");
    }
    // An entry's field name joins both levels, such as "colors._Tint".
    for (const auto& [property, value] : map.items()) {
        set(property, ReadValue<V>(value, key + "." + property, context));
    }
}

}  // namespace

Material MaterialAsset::Read(const nlohmann::json& json, const std::string& name,
                             ReadContext& context) {
    if (!json.is_object()) {
        context.Fail("", "expected an object");
    }
    // Fields absent from the JSON keep the defaults of a new Material: the "Standard" shader and
    // white.
    Material material;
    material.SetName(name);
    for (const auto& [key, value] : json.items()) {
        if (key == "shader") {
            material.SetShader(ReadValue<std::string>(value, key, context));
        } else if (key == "color") {
            material.SetColor(ReadValue<Color>(value, key, context));
        } else if (key == "textures") {
            ReadProperties<std::string>(json, key, context, [&](const std::string& p, auto v) {
                material.SetTexture(p, std::move(v));
            });
        } else if (key == "floats") {
            ReadProperties<float>(json, key, context,
                                  [&](const std::string& p, float v) { material.SetFloat(p, v); });
        } else if (key == "colors") {
            ReadProperties<Color>(json, key, context, [&](const std::string& p, const Color& v) {
                material.SetColor(p, v);
            });
        } else if (key == "vectors") {
            ReadProperties<Vector4>(
                json, key, context,
                [&](const std::string& p, const Vector4& v) { material.SetVector(p, v); });
        } else {
            // A misspelt field is an error, not silently ignored.
            context.Fail(key, "unknown field");
        }
    }
    return material;
}

std::shared_ptr<Material> MaterialAsset::Load(const std::string& name, AssetStore& assets) {
    // The name "Wall" gives "Materials/Wall.json".
    const std::string file = "Materials/" + name + ".json";
    ReadContext context(file, &assets);
    return std::make_shared<Material>(Read(assets.ReadJson(file), name, context));
}

}  // namespace mm
