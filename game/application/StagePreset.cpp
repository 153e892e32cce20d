/*
 * Builds the stage's levels in the order of its data, and defines the destructor here, where
 * LevelPreset is a complete type.
 */
#include "game/application/StagePreset.h"

#include "game/application/LevelPreset.h"

namespace mm::game {

StagePreset::StagePreset(const StoryPreset& story, const StageDto& stage)
    : _story(story), _name(stage.name) {
    for (const LevelDto& level : stage.levels) {
        _levels.Add(std::make_unique<LevelPreset>(*this, level));
    }
}

StagePreset::~StagePreset() = default;

}  // namespace mm::game
