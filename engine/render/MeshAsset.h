#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace mm {

class AssetStore;

// Meshes as assets: a built-in primitive by its name ("Box", "Sphere", ...), or the glTF binary
// file "Meshes/<name>.glb" (MeshFile).
class MeshAsset {
public:
    // The loader for AssetStore::AddLoader<Mesh>. Throws a LoadError naming the file and field on
    // any fault of the data.
    static std::shared_ptr<Mesh> Load(const std::string& name, AssetStore& assets);
};

}  // namespace mm
