/*
 * Finds a mesh by name, among the built-in primitives first and then in the asset store's binary
 * files.
 */
#include "engine/render/MeshAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"

namespace mm {

std::shared_ptr<Mesh> MeshAsset::Load(const std::string& name, AssetStore& assets) {
    // A primitive's name wins, so a file of that name is not read.
    if (auto primitive = MeshPrimitives::ByName(name)) {
        return std::make_shared<Mesh>(std::move(*primitive));
    }
    const std::string file = "Meshes/" + name + ".glb";
    const std::string bytes = assets.ReadText(file);
    return std::make_shared<Mesh>(MeshFile::Read(
        {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, name, file));
}

}  // namespace mm
