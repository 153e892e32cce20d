#pragma once

#include <functional>

namespace mm {
class Scene;
class SceneManager;
}  // namespace mm

namespace mm::app {

// "Demo": lit primitives with their own materials, one of them spinning, a see-through ball,
// rows of crates drawn in a few instanced batches, a spark fountain, and fog. `addExtras`, when
// given, adds more to each new Demo scene (the debug overlay, the tap sound).
void RegisterDemoScene(SceneManager& scenes, std::function<void(Scene&)> addExtras = {});

}  // namespace mm::app
