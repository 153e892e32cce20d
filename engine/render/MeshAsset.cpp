#include "engine/render/MeshAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"

namespace mm {

std::shared_ptr<Mesh> MeshAsset::Load(const std::string& name, AssetStore& assets) {
    if (auto primitive = MeshPrimitives::ByName(name)) {
        return std::make_shared<Mesh>(std::move(*primitive));
    }
    const std::string file = "Meshes/" + name + ".glb";
    return std::make_shared<Mesh>(MeshFile::Read(assets.ReadBytes(file), name, file));
}

}  // namespace mm
