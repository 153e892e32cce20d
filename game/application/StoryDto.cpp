/*
 * Reads a story's stages from JSON; without a "stages" key the list is empty.
 */
#include "game/application/StoryDto.h"

#include <nlohmann/json.hpp>

namespace mm::game {

void from_json(const nlohmann::json& json, StoryDto& dto) {
    dto.stages = json.value("stages", std::vector<StageDto>());
}

}  // namespace mm::game
