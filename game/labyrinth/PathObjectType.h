#pragma once

namespace mm::game {

// What a container slot asks the factory for.
enum class PathObjectType : int { ObstacleSimple = 0, ObstacleExtended = 1, Bonus = 2 };

}  // namespace mm::game
