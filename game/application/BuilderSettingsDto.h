/*
 * Carries a list of weighted boxes read from JSON.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/application/WeightedObjectDto.h"

namespace mm::game {

// {"l": labyrinth boxes}
struct BuilderSettingsDto {
    std::vector<WeightedObjectDto> l;
};

// Found by argument-dependent lookup, so it stays in the struct's namespace.
void from_json(const nlohmann::json& json, BuilderSettingsDto& dto);

}  // namespace mm::game
