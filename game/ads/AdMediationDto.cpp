/*
 * Reads the networks list from a JSON object; a missing key gives an empty list.
 */
#include "game/ads/AdMediationDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, AdMediationDto& dto) {
    dto.networks = json.value("networks", std::vector<AdNetworkDto>());
}

}  // namespace mm::game
