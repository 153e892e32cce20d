/*
 * Builds levels from milestone names, turning each name's JSON text into a Milestone through
 * MilestoneDto and the template lookup. Lookup and cache are process-wide, so levels naming the
 * same milestone share one object. Constructing a level already makes its milestones, so
 * UseTemplates has to run before a level with milestones is built.
 */
#include "game/application/LevelPreset.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/application/BuiltInPresets.h"

namespace mm::game {

namespace {

struct MilestoneState {
    TemplateLookup templates;
    std::map<std::string, std::shared_ptr<const Milestone>> cache;
};

MilestoneState& State() {
    static MilestoneState s_state;
    return s_state;
}

const std::string& TextOf(const std::string& name) {
    const auto& defaults = LevelPreset::Defaults();
    const auto found = defaults.find(name);
    // The fallback text must exist: at() throws without it, and MilestoneByName turns that into a
    // null milestone.
    return found != defaults.end() ? found->second : defaults.at("F9");
}

}  // namespace

LevelPreset::LevelPreset(const StagePreset& stage, const LevelDto& level)
    : _stage(stage), _targetScore(level.target) {
    _milestones.reserve(level.milestones.size());
    for (const std::string& name : level.milestones) {
        // A null result is stored too, so positions still match the order of the names.
        _milestones.push_back(MilestoneByName(name));
    }
}

const std::map<std::string, std::string>& LevelPreset::Defaults() {
    return BuiltInPresets::MilestoneTexts();
}

const std::map<std::string, std::shared_ptr<const Milestone>>& LevelPreset::MilestonesCache() {
    return State().cache;
}

std::shared_ptr<const Milestone> LevelPreset::MilestoneByName(const std::string& name) {
    MilestoneState& state = State();
    if (const auto cached = state.cache.find(name); cached != state.cache.end()) {
        return cached->second;
    }
    // Thrown outside the try block, so a wrong call order reaches the caller, while faulty content
    // is only logged.
    if (!state.templates) {
        throw std::logic_error(
            "LevelPreset::MilestoneByName: no template lookup; call LevelPreset::UseTemplates "
            "before the first milestone is made");
    }
    try {
        const auto dto = nlohmann::json::parse(TextOf(name)).get<MilestoneDto>();
        auto milestone = std::make_shared<const Milestone>(Milestone::ToBlo(dto, state.templates));
        // Reached only on success, so a name that failed is parsed and logged again on its next
        // request.
        state.cache.emplace(name, milestone);
        return milestone;
    } catch (const std::exception& e) {
        Log::Exception(e);
        return nullptr;
    }
}

void LevelPreset::UseTemplates(TemplateLookup templates) {
    MilestoneState& state = State();
    state.templates = std::move(templates);
    // Levels already built keep their old milestones through their own shared pointers; only later
    // requests see the new templates.
    state.cache.clear();
}

}  // namespace mm::game
