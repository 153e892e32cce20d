#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/application/BuilderSettingsDto.h"
#include "game/application/FactorySettingsDto.h"

namespace mm::game {

// One milestone text: {"n": name, "s": speed, "d": distance, "p": container layout,
// "b": builder settings, "f": factory settings}. A missing "b" or "f" stays empty.
struct MilestoneDto {
    std::string n;
    float s = 0.0f;
    int d = 0;
    std::string p;
    std::optional<BuilderSettingsDto> b;
    std::optional<FactorySettingsDto> f;
};

// "s" may be a number or a decimal text with a point ("2.575"), read the same under any locale.
void from_json(const nlohmann::json& json, MilestoneDto& dto);

}  // namespace mm::game
