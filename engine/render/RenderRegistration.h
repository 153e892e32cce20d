#pragma once

namespace mm {

class AssetStore;
class ComponentRegistry;

// MeshFilter, MeshRenderer and SkinnedMeshRenderer with their settings.
void RegisterRenderComponents(ComponentRegistry& registry);
// The loaders of meshes and materials.
void RegisterRenderAssets(AssetStore& assets);

}  // namespace mm
