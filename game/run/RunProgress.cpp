/*
 * Adds up the distance run and moves an index along the milestone list when the sum reaches the
 * current milestone's distance. Reads go through MilestoneAt, which throws on a bad index or a
 * null entry, so SetMilestones and then Reset come before the first update.
 */
#include "game/run/RunProgress.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mm::game {

RunProgress::RunProgress(float unit) : _unit(unit) {
    // Written as a negation so that NaN is refused too; the unit is a divisor later.
    if (!(unit > 0)) {
        throw std::invalid_argument("RunProgress: the unit must be a positive length, not " +
                                    std::to_string(unit));
    }
}

void RunProgress::SetMilestones(std::vector<std::shared_ptr<const Milestone>> milestones) {
    _milestones = std::move(milestones);
}

void RunProgress::Reset(int startAt) {
    const int last = static_cast<int>(_milestones.size()) - 1;
    // With no milestones `last` is -1 and both bounds become -1, which keeps the clamp valid and
    // makes a later read throw.
    _index = std::clamp(startAt, std::min(0, last), last);
    // Starts where the previous milestone ends.
    _runDist = _index <= 0 ? 0.0f : static_cast<float>(MilestoneAt(_index - 1).Distance);
}

bool RunProgress::UpdateDistanceNewMilestoneCheck(std::optional<float> realDistance) {
    // With a unit of 10, a box 25 long adds 2.5.
    _runDist += realDistance.value_or(_unit) / _unit;
    if (_runDist < static_cast<float>(GetCurrentMilestone().Distance)) {
        return false;
    }
    if (_index < static_cast<int>(_milestones.size()) - 1) {
        ++_index;
    }
    return true;
}

const Milestone& RunProgress::GetCurrentMilestone() const {
    return MilestoneAt(_index);
}

ContainerProperties RunProgress::GetCurrentMilestoneProperties() const {
    return ContainerProperties::ByName(GetCurrentMilestone().Properties,
                                       static_cast<int>(_runDist));
}

const Milestone& RunProgress::MilestoneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_milestones.size())) {
        throw std::logic_error("RunProgress: no milestone " + std::to_string(index) + " of " +
                               std::to_string(_milestones.size()) +
                               "; set the level's milestones before Reset");
    }
    if (_milestones[static_cast<std::size_t>(index)] == nullptr) {
        throw std::logic_error("RunProgress: milestone " + std::to_string(index) +
                               " of the level could not be built");
    }
    return *_milestones[static_cast<std::size_t>(index)];
}

}  // namespace mm::game
