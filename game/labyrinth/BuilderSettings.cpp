/*
 * Draws a box template through the list entry's own static weighted draw.
 */
#include "game/labyrinth/BuilderSettings.h"

namespace mm::game {

std::shared_ptr<const ObjectTemplate> BuilderSettings::GetRandomObject() const {
    return WeightedTemplateList::value_type::GetRandom(LabyrinthObjects);
}

}  // namespace mm::game
