/*
 * Holds a stage's name and levels and shows the levels as plain levels or as presets, both spans
 * listing the same objects in the same order.
 */
#pragma once

#include <span>
#include <string>

#include "game/application/IStagePreset.h"
#include "game/application/PresetList.h"
#include "game/application/StageDto.h"
#include "game/application/StoryPreset.h"

namespace mm::game {

class ILevel;
class LevelPreset;

// A built-in stage, owned by its story.
class StagePreset final : public IStagePreset {
public:
    StagePreset(const StoryPreset& story, const StageDto& stage);
    ~StagePreset() override;
    // The levels are built with a reference to this stage, so it stays where it was made.
    StagePreset(const StagePreset&) = delete;
    StagePreset& operator=(const StagePreset&) = delete;

    const std::string& Name() const override { return _name; }
    const StoryPreset& Story() const override { return _story; }

protected:
    std::span<const ILevel* const> GetLevels() const override { return _levels.Plain(); }
    std::span<const ILevelPreset* const> GetLevelPresets() const override {
        return _levels.Presets();
    }

private:
    // Not owned: the story must outlive this stage.
    const StoryPreset& _story;
    std::string _name;
    PresetList<LevelPreset, ILevelPreset, ILevel> _levels;
};

}  // namespace mm::game
