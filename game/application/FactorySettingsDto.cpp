/*
 * Reads the three weighted lists of a factory record; an absent key gives an empty list, but a
 * null one throws.
 */
#include "game/application/FactorySettingsDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, FactorySettingsDto& dto) {
    dto.o = json.value("o", std::vector<WeightedObjectDto>());
    dto.c = json.value("c", std::vector<WeightedObjectDto>());
    dto.b = json.value("b", std::vector<WeightedObjectDto>());
}

}  // namespace mm::game
