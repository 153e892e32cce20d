/*
 * Fills the box list from JSON; an absent "l" gives an empty list.
 */
#include "game/application/BuilderSettingsDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, BuilderSettingsDto& dto) {
    dto.l = json.value("l", std::vector<WeightedObjectDto>());
}

}  // namespace mm::game
