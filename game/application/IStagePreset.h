#pragma once

#include <span>

#include "game/application/IStage.h"
#include "game/application/IStoryPreset.h"

namespace mm::game {

class ILevelPreset;

// A built-in stage. Story() and Levels() give the same objects as the plain stage's, seen as
// presets.
class IStagePreset : public IStage {
public:
    const IStoryPreset& Story() const override = 0;
    std::span<const ILevelPreset* const> Levels() const { return GetLevelPresets(); }

protected:
    virtual std::span<const ILevelPreset* const> GetLevelPresets() const = 0;
};

}  // namespace mm::game
