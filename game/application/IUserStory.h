#pragma once

#include <span>

#include "game/application/IStory.h"

namespace mm::game {

class IUserStage;

// The player's progress seen as a story: the unlocked stages with the money and the best
// highscore-mode score. Stages() gives the same objects as IStory::Stages().
class IUserStory : public IStory {
public:
    virtual int Currency() const = 0;
    virtual int HighScore() const = 0;
    std::span<const IUserStage* const> Stages() const { return GetUserStages(); }

protected:
    virtual std::span<const IUserStage* const> GetUserStages() const = 0;
};

}  // namespace mm::game
