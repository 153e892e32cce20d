#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mm::game {

// {"n": template name, "w": weight (0 allowed)}
struct WeightedObjectDto {
    std::string n;
    int w = 0;
};

void from_json(const nlohmann::json& json, WeightedObjectDto& dto);

}  // namespace mm::game
