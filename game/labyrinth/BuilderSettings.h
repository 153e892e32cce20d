#pragma once

#include <memory>

#include "game/labyrinth/WeightedTemplateList.h"

namespace mm::game {

// Which labyrinth boxes the builder draws.
struct BuilderSettings {
    WeightedTemplateList LabyrinthObjects;

    // A box template drawn by weight; null when none can be drawn.
    std::shared_ptr<const ObjectTemplate> GetRandomObject() const;
};

}  // namespace mm::game
