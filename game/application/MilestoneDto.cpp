/*
 * Reads one milestone text into plain fields, with defaults for absent simple values. The two
 * nested records stay empty when absent, so that Milestone::ToBlo can tell a missing record from
 * an empty one.
 */
#include "game/application/MilestoneDto.h"

#include <nlohmann/json.hpp>

#include "game/labyrinth/RangeString.h"

namespace mm::game {

namespace {

// Text goes through RangeString and numbers are read directly; absent or null gives 0.
float SpeedOf(const nlohmann::json& json) {
    const auto found = json.find("s");
    if (found == json.end() || found->is_null()) {
        return 0.0f;
    }
    return found->is_string() ? RangeString::ParseNumber(found->get<std::string>())
                              : found->get<float>();
}

// Null counts as absent, but a value of the wrong shape throws from the record's own from_json.
template <class Dto>
std::optional<Dto> OptionalRecord(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->get<Dto>();
}

}  // namespace

void from_json(const nlohmann::json& json, MilestoneDto& dto) {
    dto.n = json.value("n", std::string());
    dto.s = SpeedOf(json);
    dto.d = json.value("d", 0);
    dto.p = json.value("p", std::string());
    dto.b = OptionalRecord<BuilderSettingsDto>(json, "b");
    dto.f = OptionalRecord<FactorySettingsDto>(json, "f");
}

}  // namespace mm::game
