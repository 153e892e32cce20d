#pragma once

#include <string>

namespace mm {
class AssetStore;
class ComponentRegistry;
class SceneManager;
}  // namespace mm

namespace mm::app {

// "LabyrinthPreview": the runway of one milestone as the builder grows it at the start of a
// run (120 units of filled boxes), seen from above in the upper half of the screen and from
// the run camera's place behind the mouse's start in the lower half. An unknown name shows
// the milestone the presets give for it ("F9"). The scene reads the labyrinth's templates into
// the engine it runs in, through `assets` and `registry`, which must outlive the scenes.
void RegisterLabyrinthPreviewScene(SceneManager& scenes, std::string milestone, AssetStore& assets,
                                   const ComponentRegistry& registry);

}  // namespace mm::app
