#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Material.h"

namespace mm {

class AssetStore;
class ReadContext;

// Materials as assets: "Materials/<name>.json" with "shader", "color", and the property maps
// "textures", "floats", "colors", "vectors".
class MaterialAsset {
public:
    // Throws a LoadError naming the file and field on any fault of the data.
    static Material Read(const nlohmann::json& json, const std::string& name, ReadContext& context);
    // The loader for AssetStore::AddLoader<Material>.
    static std::shared_ptr<Material> Load(const std::string& name, AssetStore& assets);
};

}  // namespace mm
