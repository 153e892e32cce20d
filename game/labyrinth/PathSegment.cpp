/*
 * Reads a segment's ends from their transforms at each call and passes a lock request on to the
 * owning path.
 */
#include "game/labyrinth/PathSegment.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Transform.h"
#include "game/labyrinth/LabyrinthObjectPath.h"

namespace mm::game {

namespace {

std::optional<Vector3> PositionOf(const Ref<Transform>& end) {
    // A reference without a target is a missing end, not an error; the path fills the gap from
    // neighbouring segments.
    if (const Transform* transform = end.Get()) {
        return transform->Position();
    }
    return std::nullopt;
}

}  // namespace

PathSegment::PathSegment(Ref<Collider> collider, Ref<Transform> waypoint1, Ref<Transform> waypoint2)
    : _collider(std::move(collider)),
      _waypoint1(std::move(waypoint1)),
      _waypoint2(std::move(waypoint2)) {}

std::optional<Vector3> PathSegment::Waypoint1() const {
    return PositionOf(_waypoint1);
}

std::optional<Vector3> PathSegment::Waypoint2() const {
    return PositionOf(_waypoint2);
}

void PathSegment::LockToPath(const Rigidbody& follower) {
    // The owner is set when the path builds its collider map, so a segment taken from
    // PathSegments() before the first lookup still has none.
    if (_path == nullptr) {
        throw std::logic_error(
            "PathSegment::LockToPath: the segment belongs to no path yet; find it through "
            "LabyrinthObjectPath::GetSegment");
    }
    _path->LockToPath(*this, follower);
}

}  // namespace mm::game
