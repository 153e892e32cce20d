#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The components of a run with the settings their templates and scenes set: the mouse, the run
// camera, the run controller and the hit bar, and the things that lie in the labyrinth (coins,
// coin groups, obstacles, the trap and its hammer).
void RegisterRunComponents(ComponentRegistry& registry);

}  // namespace mm::game
