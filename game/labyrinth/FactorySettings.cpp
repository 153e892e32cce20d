/*
 * Picks the weighted list that belongs to a path object type and draws one template from it. Coins
 * have their own method, since no path object type leads to the Coins list.
 */
#include "game/labyrinth/FactorySettings.h"

#include "game/helpers/ApplicationError.h"

namespace mm::game {

namespace {

std::shared_ptr<const ObjectTemplate> Draw(const WeightedTemplateList& list) {
    return WeightedTemplateList::value_type::GetRandom(list);
}

}  // namespace

std::shared_ptr<const ObjectTemplate> FactorySettings::GetRandomPathObject(
    PathObjectType type) const {
    switch (type) {
        case PathObjectType::ObstacleSimple:
        case PathObjectType::ObstacleExtended:
            return Draw(Obstacles);
        case PathObjectType::Bonus:
            return Draw(Bonuses);
    }
    // Stands after the switch, which has no default, to catch every value without a case.
    throw ApplicationError("Wrong PathObject Type");
}

std::shared_ptr<const ObjectTemplate> FactorySettings::GetRandomCoinObject() const {
    return Draw(Coins);
}

}  // namespace mm::game
