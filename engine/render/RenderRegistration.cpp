/*
 * Ties names and types to code: components are registered under a name with the setters for their
 * settings, and asset types with the function that loads them. The two functions are independent
 * of each other and touch just the registry or store they are given.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace mm {

void RegisterRenderComponents(ComponentRegistry& registry) {
    using Materials = std::vector<std::shared_ptr<Material>>;
    registry.Add<MeshFilter>("MeshFilter").Setting("mesh", &MeshFilter::SetSharedMesh);
    // The materials setter belongs to the Renderer base, so both renderer kinds share it.
    registry.Add<MeshRenderer>("MeshRenderer")
        .Setting<Materials>("materials", &Renderer::SetSharedMaterials);
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Setting("mesh", &SkinnedMeshRenderer::SetSharedMesh)
        .Setting<Materials>("materials", &Renderer::SetSharedMaterials)
        .Setting("localBounds", &SkinnedMeshRenderer::SetLocalBounds);
}

void RegisterRenderAssets(AssetStore& assets) {
    assets.AddLoader<Mesh>(&MeshAsset::Load);
    assets.AddLoader<Material>(&MaterialAsset::Load);
    assets.AddLoader<Shader>(&Shader::Load);
}

}  // namespace mm
