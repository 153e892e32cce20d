#pragma once

#include <span>

#include "game/application/IStage.h"

namespace mm::game {

class IUserLevel;

// An unlocked stage: its unlocked levels. Levels() gives the same objects as IStage::Levels().
class IUserStage : public IStage {
public:
    std::span<const IUserLevel* const> Levels() const { return GetUserLevels(); }

protected:
    virtual std::span<const IUserLevel* const> GetUserLevels() const = 0;
};

}  // namespace mm::game
