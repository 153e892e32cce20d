/*
 * Leads a follower along the ends of a chain of segments. GetSegment turns a touched collider into
 * a segment and, by building the map, also sets the back reference through which the segment's own
 * LockToPath gets here. LockToPath then chooses a current waypoint and a direction, and
 * GetWaypoint hands that point out until it is done with, stepping through Waypoints() forward or
 * backward. Waypoints() is cached on first use while LockToPath reads the transforms anew, so the
 * ends must stay put for the two to agree.
 */
#include "game/labyrinth/LabyrinthObjectPath.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/physics/Rigidbody.h"
#include "game/helpers/ApplicationError.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

// The follower's forward is its local minus z axis, turned into world space.
Vector3 FacingOf(const Rigidbody& follower) {
    return follower.Rotation() * Vector3(0, 0, -1);
}

bool IsBehind(const Vector3& direction, const Vector3& facing) {
    // Strictly more than a right angle: a point exactly to the side still counts as ahead.
    return Vector3::Angle(direction, facing) > 90.0f;
}

// The end next to a missing one: the last end of the segments before it, or the first end of
// those after it; segments without any end are skipped.
template <class Iterator>
Vector3 NeighbourEnd(Iterator first, Iterator last, bool before) {
    std::optional<Vector3> found;
    // Both searches run forward. The one before the gap overwrites its find until the range ends,
    // while the one after it stops at the first hit.
    for (auto it = first; it != last; ++it) {
        const auto preferred = before ? it->Waypoint2() : it->Waypoint1();
        const auto other = before ? it->Waypoint1() : it->Waypoint2();
        if (preferred || other) {
            found = preferred ? preferred : other;
            if (!before) {
                break;
            }
        }
    }
    if (!found) {
        throw ApplicationError("No waypoint to lock to.");
    }
    return *found;
}

}  // namespace

LabyrinthObjectPath::LabyrinthObjectPath(std::vector<PathSegment> pathSegments)
    : _pathSegments(std::move(pathSegments)) {}

const std::vector<Vector3>& LabyrinthObjectPath::Waypoints() {
    if (!_waypoints) {
        std::vector<Vector3> points;
        auto add = [&points](const std::optional<Vector3>& point) {
            if (point && std::find(points.begin(), points.end(), *point) == points.end()) {
                points.push_back(*point);
            }
        };
        // Segments (A, B) and (B, C) give A, B, C: a shared corner is one entry, so one step in
        // GetWaypoint always leads on to another point.
        for (const PathSegment& segment : _pathSegments) {
            add(segment.Waypoint1());
            add(segment.Waypoint2());
        }
        _waypoints = std::move(points);
    }
    return *_waypoints;
}

const std::map<const Collider*, PathSegment*>& LabyrinthObjectPath::ColliderToSegment() {
    if (!_colliderToSegment) {
        std::map<const Collider*, PathSegment*> map;
        for (PathSegment& segment : _pathSegments) {
            // Set for segments without a collider too. Until this has run, PathSegment::LockToPath
            // throws.
            segment._path = this;
            if (const Collider* collider = segment.GetCollider()) {
                if (!map.emplace(collider, &segment).second) {
                    throw std::invalid_argument(
                        "LabyrinthObjectPath: a wall collider belongs to two segments of one "
                        "path");
                }
            }
        }
        _colliderToSegment = std::move(map);
    }
    return *_colliderToSegment;
}

PathSegment* LabyrinthObjectPath::GetSegment(const Collider& collider) {
    const auto& map = ColliderToSegment();
    const auto found = map.find(&collider);
    return found != map.end() ? found->second : nullptr;
}

void LabyrinthObjectPath::LockToPath(const PathSegment& segment, const Rigidbody& follower) {
    // Compared by address, so the argument must be an element of this path's own vector; a copy of
    // one is not found.
    const auto at = std::find_if(_pathSegments.begin(), _pathSegments.end(),
                                 [&segment](const PathSegment& s) { return &s == &segment; });
    if (at == _pathSegments.end()) {
        throw ApplicationError("Segment not found.");
    }
    const auto start = segment.Waypoint1();
    // The range stops short of the segment itself. With segments (A, none) and (none, D), locking
    // to the first gives b = D, and locking to the second gives a = A.
    const Vector3 a = start ? *start : NeighbourEnd(_pathSegments.begin(), at, true);
    const auto end = segment.Waypoint2();
    const Vector3 b = end ? *end : NeighbourEnd(at + 1, _pathSegments.end(), false);

    // From a to b is list order. If the follower faces (0, 0, -1) and b - a is (0, 0, 5), the
    // angle is 180 degrees, so it walks the list backward and heads for a.
    _reverseDir = IsBehind(b - a, FacingOf(follower));
    _currentWaypoint = _reverseDir ? a : b;
}

std::optional<Vector3> LabyrinthObjectPath::GetWaypoint(const Rigidbody& follower,
                                                        std::optional<float> triggerOffset,
                                                        bool stopOnNext) {
    if (!_currentWaypoint) {
        return std::nullopt;
    }
    const float offset = triggerOffset
                             ? *triggerOffset
                             : ComponentHelper::GetLocalExtentOnZ(follower.GetSceneObject());
    const Vector3 d = *_currentWaypoint - follower.Position();
    // Squares are compared, which saves the root: with an offset of 0.5, a distance of 0.4 counts
    // as reached because 0.16 < 0.25.
    const bool reached = d.sqrMagnitude() < offset * offset;
    if (!reached && !IsBehind(d, FacingOf(follower))) {
        return _currentWaypoint;
    }
    if (stopOnNext) {
        // Guidance ends here: later calls return none until LockToPath sets a waypoint again.
        _currentWaypoint.reset();
        return std::nullopt;
    }
    const auto& points = Waypoints();
    const auto found = std::find(points.begin(), points.end(), *_currentWaypoint);
    if (found == points.end()) {
        throw ApplicationError("Current Waypoint not found.");
    }
    // Kept signed so that stepping back from the first point gives -1. With A, B, C, a forward
    // step from C gives 3, which is the size, and also ends the path.
    const auto index = (found - points.begin()) + (_reverseDir ? -1 : 1);
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(points.size())) {
        _currentWaypoint.reset();
    } else {
        // One step per call: the new point is returned without asking whether it is itself already
        // reached or passed; the next call does that.
        _currentWaypoint = points[static_cast<std::size_t>(index)];
    }
    return _currentWaypoint;
}

}  // namespace mm::game
