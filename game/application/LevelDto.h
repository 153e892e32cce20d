#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace mm::game {

// {"target": target score (-1: none), "milestones": milestone names in order}
struct LevelDto {
    int target = 0;
    std::vector<std::string> milestones;
};

void from_json(const nlohmann::json& json, LevelDto& dto);

}  // namespace mm::game
