#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/application/LevelDto.h"

namespace mm::game {

// {"name": stage name, "levels": levels in order}
struct StageDto {
    std::string name;
    std::vector<LevelDto> levels;
};

void from_json(const nlohmann::json& json, StageDto& dto);

}  // namespace mm::game
