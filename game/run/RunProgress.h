#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/application/Milestone.h"
#include "game/labyrinth/ContainerProperties.h"

namespace mm::game {

// How far the mouse has run, in distance units, and which milestone of the level is in force.
// The run controller feeds it one box at a time; a unit is the length of the "Container"
// template, so distances count container lengths.
class RunProgress {
public:
    explicit RunProgress(float unit);

    float UNIT() const { return _unit; }

    // The level's milestones in order; one that could not be built stands as null.
    std::span<const std::shared_ptr<const Milestone>> Milestones() const { return _milestones; }
    void SetMilestones(std::vector<std::shared_ptr<const Milestone>> milestones);

    // Prepares a run that begins at milestone `startAt` (clamped to the list); the distance
    // then counts from the start of the level.
    void Reset(int startAt);

    // Adds `realDistance` (one unit when empty) and answers whether the milestone in force has
    // been completed; at most one milestone is passed per call. Past the last milestone's
    // distance every call answers true and the last stays in force.
    bool UpdateDistanceNewMilestoneCheck(std::optional<float> realDistance = std::nullopt);

    // Throw std::logic_error without milestones or when the one in force could not be built.
    const Milestone& GetCurrentMilestone() const;
    // The layout of the milestone in force at the current whole distance.
    ContainerProperties GetCurrentMilestoneProperties() const;

    float RunDistance() const { return _runDist; }
    int MilestoneIndex() const { return _index; }

private:
    const Milestone& MilestoneAt(int index) const;

    float _unit;
    std::vector<std::shared_ptr<const Milestone>> _milestones;
    int _index = 0;
    float _runDist = 0;
};

}  // namespace mm::game
