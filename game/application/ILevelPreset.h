#pragma once

#include <memory>
#include <span>

#include "game/application/ILevel.h"
#include "game/application/IStagePreset.h"

namespace mm::game {

struct Milestone;

// A built-in level: its goal and the milestones a run passes through. A milestone that could not
// be built stands as null at its place.
class ILevelPreset : public ILevel {
public:
    const IStagePreset& Stage() const override = 0;
    virtual int TargetScore() const = 0;
    virtual int TargetTime() const = 0;
    virtual std::span<const std::shared_ptr<const Milestone>> Milestones() const = 0;
};

}  // namespace mm::game
