#pragma once

#include <span>

namespace mm::game {

class IStage;

// A story: stages in play order. Presets and the player's progress both are stories, so menus
// walk them alike.
class IStory {
public:
    virtual ~IStory() = default;

    std::span<const IStage* const> Stages() const { return GetStages(); }

protected:
    virtual std::span<const IStage* const> GetStages() const = 0;
};

}  // namespace mm::game
