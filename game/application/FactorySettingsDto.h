#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/application/WeightedObjectDto.h"

namespace mm::game {

// {"o": obstacles, "c": coins on obstacles, "b": bonus groups}
struct FactorySettingsDto {
    std::vector<WeightedObjectDto> o;
    std::vector<WeightedObjectDto> c;
    std::vector<WeightedObjectDto> b;
};

void from_json(const nlohmann::json& json, FactorySettingsDto& dto);

}  // namespace mm::game
