#pragma once

#include <memory>

#include "game/labyrinth/PathObjectType.h"
#include "game/labyrinth/WeightedTemplateList.h"

namespace mm::game {

// Which obstacles, coins (on top of extended obstacles) and bonus coin groups the path-object
// factory draws.
struct FactorySettings {
    WeightedTemplateList Obstacles;
    WeightedTemplateList Coins;
    WeightedTemplateList Bonuses;

    // Both obstacle types draw from Obstacles, Bonus from Bonuses; null when none can be drawn.
    // Any other value throws ApplicationError "Wrong PathObject Type".
    std::shared_ptr<const ObjectTemplate> GetRandomPathObject(PathObjectType type) const;
    std::shared_ptr<const ObjectTemplate> GetRandomCoinObject() const;
};

}  // namespace mm::game
