/*
 * Reads a template file into a checked definition once and builds trees from it as often as asked.
 * Load is reached through the loader registered with the store, which caches the result, so users
 * of one asset name share a template and its prototype.
 */
#include "engine/assets/JsonTemplate.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateReader.h"
#include "engine/scene/SceneObject.h"

namespace mm {

// Members are initialised in declaration order, so _definition must stay declared before
// _prototype, which is built from it.
JsonTemplate::JsonTemplate(std::string name, ObjectDefinition definition)
    : _name(std::move(name)),
      _definition(std::move(definition)),
      _prototype(TemplateBuilder::Build(_definition)) {}

// Defined here because the header only declares SceneObject, and deleting the prototype needs the
// full type.
JsonTemplate::~JsonTemplate() = default;

std::shared_ptr<JsonTemplate> JsonTemplate::Load(const std::string& assetName,
                                                 const ComponentRegistry& registry,
                                                 AssetStore& assets) {
    const std::string file = assetName + ".json";
    const std::string name = std::filesystem::path(assetName).filename().string();
    // Anything else under the name is refused by ReadJson, with the reason.
    if (!std::filesystem::exists(assets.Root() / file)) {
        throw SettingError("no template named \"" + assetName + "\"");
    }
    TemplateReader reader(registry, assets);
    return std::make_shared<JsonTemplate>(name, reader.ReadTree(assets.ReadJson(file), file, name));
}

void JsonTemplate::RegisterLoader(AssetStore& assets, const ComponentRegistry& registry) {
    // The registry is captured by reference and must outlive the loader kept in the store.
    assets.AddLoader<JsonTemplate>([&registry](const std::string& name, AssetStore& store) {
        return Load(name, registry, store);
    });
}

std::unique_ptr<SceneObject> JsonTemplate::Build() const {
    return TemplateBuilder::Build(_definition);
}

}  // namespace mm
