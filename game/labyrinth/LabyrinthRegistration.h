#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The components of the labyrinth itself (boxes, forest boxes, containers) with the settings
// their templates set; the run registers the things that lie in it.
void RegisterLabyrinthComponents(ComponentRegistry& registry);

}  // namespace mm::game
