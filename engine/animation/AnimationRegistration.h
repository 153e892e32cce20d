#pragma once

namespace mm {

class AssetStore;
class ComponentRegistry;

// The Animator with its settings: "controller" (asset name), "updateMode" ("Normal",
// "AnimatePhysics", "UnscaledTime"), "applyRootMotion" and "speed".
void RegisterAnimationComponents(ComponentRegistry& registry);
// The loader of animator controllers ("Animations/<name>.json").
void RegisterAnimationAssets(AssetStore& assets);

}  // namespace mm
