#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ObjectDefinition.h"

namespace mm {

class AssetStore;
class ComponentRegistry;
class ReadContext;

// Reads the JSON of a template or scene tree into definitions, checking everything that can be
// checked without building: keys, value kinds, component types, settings, nested templates.
// Every fault throws a LoadError naming the file, the object path and the field. Nested
// templates are asset names ("Models/Coins/Cheese") looked up in the asset store.
class TemplateReader {
public:
    // Deeper trees are refused, so that no file can exhaust the stack.
    static constexpr int MaxDepth = 64;

    TemplateReader(const ComponentRegistry& registry, AssetStore& assets)
        : _registry(&registry), _assets(&assets) {}

    AssetStore& Assets() const { return *_assets; }

    // `defaultName` names the root object when the node has no "name".
    ObjectDefinition ReadTree(const nlohmann::json& node, const std::string& file,
                              const std::string& defaultName) const;

private:
    ObjectDefinition ReadObject(const nlohmann::json& node, ReadContext& context,
                                const std::string& parentPath, const std::string& defaultName,
                                int depth) const;
    void ReadTransform(const nlohmann::json& node, ObjectDefinition& object,
                       ReadContext& context) const;
    std::vector<ComponentDefinition> ReadComponents(const nlohmann::json& list,
                                                    const std::string& field,
                                                    ReadContext& context) const;
    ComponentDefinition ReadComponent(const nlohmann::json& node, const std::string& field,
                                      ReadContext& context) const;
    std::vector<OverrideDefinition> ReadOverrides(const nlohmann::json& list,
                                                  ReadContext& context) const;

    const ComponentRegistry* _registry;
    AssetStore* _assets;
};

}  // namespace mm
