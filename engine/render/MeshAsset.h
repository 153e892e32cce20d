#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Mesh.h"

namespace mm {

class AssetStore;
class ReadContext;

// Meshes as assets: a built-in primitive by its name ("Box", "Sphere", ...), or
// "Meshes/<name>.json" holding either vertex data or primitive parts to merge.
class MeshAsset {
public:
    // Throws a LoadError naming the file and field on any fault of the data.
    static Mesh Read(const nlohmann::json& json, const std::string& name, ReadContext& context);
    // The loader for AssetStore::AddLoader<Mesh>.
    static std::shared_ptr<Mesh> Load(const std::string& name, AssetStore& assets);

private:
    static Mesh ReadVertexData(const nlohmann::json& json, const std::string& name,
                               ReadContext& context);
    static Mesh ReadParts(const nlohmann::json& parts, const std::string& name,
                          ReadContext& context);
};

}  // namespace mm
