#pragma once

namespace mm {
class AssetStore;
class SceneManager;
}  // namespace mm

namespace mm::app {

// "MousePreview": the mouse on a long floor, seen from behind and above as the run camera sees
// it, going in a loop through what a run asks of it: standing, walking, running, hops and a full
// jump, faster running, dizziness and the shield; then back to the start. Space and the up arrow
// jump too.
void RegisterMousePreviewScene(SceneManager& scenes, AssetStore& assets);

}  // namespace mm::app
