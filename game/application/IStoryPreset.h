#pragma once

#include <span>

#include "game/application/IStory.h"

namespace mm::game {

class IStagePreset;

// A built-in story. Stages() gives the same objects as IStory::Stages(), seen as presets.
class IStoryPreset : public IStory {
public:
    std::span<const IStagePreset* const> Stages() const { return GetStagePresets(); }

protected:
    virtual std::span<const IStagePreset* const> GetStagePresets() const = 0;
};

}  // namespace mm::game
