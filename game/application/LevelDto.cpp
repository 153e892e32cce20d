/*
 * Reads a level record, with 0 for an absent target and an empty list for absent milestones.
 */
#include "game/application/LevelDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, LevelDto& dto) {
    dto.target = json.value("target", 0);
    dto.milestones = json.value("milestones", std::vector<std::string>());
}

}  // namespace mm::game
