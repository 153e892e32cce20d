/*
 * Reads a stage from JSON: an absent key gives an empty value, while one of the wrong type throws.
 */
#include "game/application/StageDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, StageDto& dto) {
    dto.name = json.value("name", std::string());
    dto.levels = json.value("levels", std::vector<LevelDto>());
}

}  // namespace mm::game
