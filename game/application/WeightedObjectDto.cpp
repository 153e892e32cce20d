/*
 * Reads a template name and its weight from JSON; missing keys give an empty name and 0.
 */
#include "game/application/WeightedObjectDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, WeightedObjectDto& dto) {
    dto.n = json.value("n", std::string());
    dto.w = json.value("w", 0);
}

}  // namespace mm::game
