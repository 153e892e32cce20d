#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/labyrinth/PathSegment.h"

namespace mm {
class Collider;
class Rigidbody;
}  // namespace mm

namespace mm::game {

// A chain of waypoints round a corner of a box, along which a follower (the mouse's body) is
// led once it runs into one of the path's walls. Boxes never move after placement, so the
// waypoints are read once and kept. The segments must not move once a cache is built: the map
// and the segments' back references point at them.
class LabyrinthObjectPath {
public:
    LabyrinthObjectPath() = default;
    explicit LabyrinthObjectPath(std::vector<PathSegment> pathSegments);

    const std::vector<PathSegment>& PathSegments() const { return _pathSegments; }

    // The segments' ends in order, Waypoint1 then Waypoint2 of each, without missing ends and
    // without repeated points (the first occurrence stays).
    const std::vector<Vector3>& Waypoints();
    const std::map<const Collider*, PathSegment*>& ColliderToSegment();
    PathSegment* GetSegment(const Collider& collider);

    // Heads the follower for the end of `segment` that lies ahead of it. Throws ApplicationError
    // "Segment not found." for a segment of another path, and ApplicationError when no waypoint
    // lies before or after a segment end that is missing.
    void LockToPath(const PathSegment& segment, const Rigidbody& follower);

    // The waypoint to steer to now: the current one until it is reached (closer than
    // `triggerOffset`, by default half the follower's depth) or passed (behind the follower);
    // then, with `stopOnNext`, none; otherwise the next one along the walking direction, or none
    // at the end of the list.
    std::optional<Vector3> GetWaypoint(const Rigidbody& follower,
                                       std::optional<float> triggerOffset, bool stopOnNext);

    std::optional<Vector3> CurrentWaypoint() const { return _currentWaypoint; }
    bool ReverseDir() const { return _reverseDir; }

private:
    std::vector<PathSegment> _pathSegments;
    std::optional<std::vector<Vector3>> _waypoints;
    std::optional<std::map<const Collider*, PathSegment*>> _colliderToSegment;
    std::optional<Vector3> _currentWaypoint;
    bool _reverseDir = false;
};

}  // namespace mm::game
