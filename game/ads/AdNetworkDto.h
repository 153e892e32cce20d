#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/application/WeightedObjectDto.h"

namespace mm::game {

// {"network": name, "placements": [{"n": placement, "w": weight}, ...]}
struct AdNetworkDto {
    std::string network;
    std::vector<WeightedObjectDto> placements;
};

void from_json(const nlohmann::json& json, AdNetworkDto& dto);

}  // namespace mm::game
