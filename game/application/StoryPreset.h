#pragma once

#include <memory>
#include <span>

#include "game/application/IStoryPreset.h"
#include "game/application/PresetList.h"
#include "game/application/StoryDto.h"

namespace mm::game {

class IStage;
class StagePreset;

// A built-in story. Its stages and levels refer back to it, so it stays where it was made.
class StoryPreset final : public IStoryPreset {
public:
    explicit StoryPreset(const StoryDto& story);
    ~StoryPreset() override;
    StoryPreset(const StoryPreset&) = delete;
    StoryPreset& operator=(const StoryPreset&) = delete;

    // A new story from the built-in text each call; the milestones are the shared cached ones.
    // A text that does not map throws.
    static std::shared_ptr<const StoryPreset> GetLatest();
    static std::shared_ptr<const StoryPreset> GetHighscore();

protected:
    std::span<const IStage* const> GetStages() const override { return _stages.Plain(); }
    std::span<const IStagePreset* const> GetStagePresets() const override {
        return _stages.Presets();
    }

private:
    PresetList<StagePreset, IStagePreset, IStage> _stages;
};

}  // namespace mm::game
