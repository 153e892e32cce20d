#pragma once

#include <memory>
#include <string>

#include "engine/assets/ObjectDefinition.h"
#include "engine/scene/ObjectTemplate.h"

namespace mm {

class AssetStore;
class ComponentRegistry;
class SceneObject;

// A template read from a JSON file. It keeps its checked definition, from which Build makes
// each new tree, and one prototype: a live, inactive tree outside every scene that can be
// measured and queried (never attach or destroy it).
class JsonTemplate final : public ObjectTemplate {
public:
    // Building the prototype is the last check: a reference that leads nowhere throws here.
    JsonTemplate(std::string name, ObjectDefinition definition);
    ~JsonTemplate() override;

    // Reads the template `assetName` ("Models/Coins/Cheese") from "<assetName>.json" below the
    // store's root; its name is the file's stem. Throws a LoadError on any fault of the file.
    [[nodiscard]] static std::shared_ptr<JsonTemplate> Load(const std::string& assetName,
                                                            const ComponentRegistry& registry,
                                                            AssetStore& assets);
    // Lets `assets` load templates by asset name (nested templates, resource folders).
    static void RegisterLoader(AssetStore& assets, const ComponentRegistry& registry);

    const std::string& Name() const override { return _name; }
    [[nodiscard]] std::unique_ptr<SceneObject> Build() const override;

    const ObjectDefinition& Definition() const { return _definition; }
    SceneObject& Prototype() const { return *_prototype; }

private:
    std::string _name;
    ObjectDefinition _definition;
    std::unique_ptr<SceneObject> _prototype;
};

}  // namespace mm
