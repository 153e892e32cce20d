#pragma once

namespace mm {

class AssetStore;
class ComponentRegistry;

// MeshFilter, MeshRenderer and SkinnedMeshRenderer with their settings.
void RegisterRenderComponents(ComponentRegistry& registry);
// The loaders of meshes, materials and image-effect shaders.
void RegisterRenderAssets(AssetStore& assets);

}  // namespace mm
