#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The components of the labyrinth and of the things in it (boxes, containers, coins, coin
// groups, obstacles, the trap's hammer) with the settings their templates set.
void RegisterLabyrinthComponents(ComponentRegistry& registry);

}  // namespace mm::game
