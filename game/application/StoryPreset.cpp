/*
 * Builds a story from built-in JSON text: the text is parsed, mapped to a StoryDto, and the
 * constructor makes one StagePreset for each entry, in order.
 */
#include "game/application/StoryPreset.h"

#include <nlohmann/json.hpp>

#include "game/application/BuiltInPresets.h"
#include "game/application/LevelPreset.h"
#include "game/application/StagePreset.h"

namespace mm::game {

namespace {

std::shared_ptr<const StoryPreset> FromText(const std::string& text) {
    return std::make_shared<const StoryPreset>(nlohmann::json::parse(text).get<StoryDto>());
}

}  // namespace

StoryPreset::StoryPreset(const StoryDto& story) {
    for (const StageDto& stage : story.stages) {
        // The stage is tied to this object's address, so the story can be neither copied nor
        // moved.
        _stages.Add(std::make_unique<StagePreset>(*this, stage));
    }
}

// Defined here because destroying the stages needs the full StagePreset type, which the header
// only declares.
StoryPreset::~StoryPreset() = default;

std::shared_ptr<const StoryPreset> StoryPreset::GetLatest() {
    return FromText(BuiltInPresets::LevelStoryText());
}

std::shared_ptr<const StoryPreset> StoryPreset::GetHighscore() {
    return FromText(BuiltInPresets::HighscoreStoryText());
}

}  // namespace mm::game
