/*
 * Reads one network's name and weighted placements from JSON, with empty defaults for missing
 * keys.
 */
#include "game/ads/AdNetworkDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, AdNetworkDto& dto) {
    dto.network = json.value("network", std::string());
    dto.placements = json.value("placements", std::vector<WeightedObjectDto>());
}

}  // namespace mm::game
