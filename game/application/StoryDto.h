#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/application/StageDto.h"

namespace mm::game {

// {"stages": stages in order}
struct StoryDto {
    std::vector<StageDto> stages;
};

void from_json(const nlohmann::json& json, StoryDto& dto);

}  // namespace mm::game
