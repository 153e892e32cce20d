#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/ads/AdNetworkDto.h"

namespace mm::game {

// {"networks": [...]}: the advert networks and the placements each serves.
struct AdMediationDto {
    std::vector<AdNetworkDto> networks;
};

void from_json(const nlohmann::json& json, AdMediationDto& dto);

}  // namespace mm::game
