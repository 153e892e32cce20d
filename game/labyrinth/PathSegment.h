#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace mm {
class Collider;
class Rigidbody;
class Transform;
}  // namespace mm

namespace mm::game {

class LabyrinthObjectPath;

// One wall of a steering path: the wall's collider selects it, and its two ends (either may be
// missing) are waypoints of the path.
class PathSegment {
public:
    PathSegment() = default;
    PathSegment(Ref<Collider> collider, Ref<Transform> waypoint1, Ref<Transform> waypoint2);

    Collider* GetCollider() const { return _collider.Get(); }
    // The world positions of the end transforms; empty when an end is not set.
    std::optional<Vector3> Waypoint1() const;
    std::optional<Vector3> Waypoint2() const;
    bool HasWaypoint() const { return Waypoint1() || Waypoint2(); }

    // Set when the owning path builds its collider map.
    LabyrinthObjectPath* Path() const { return _path; }

    void LockToPath(const Rigidbody& follower);

private:
    friend class LabyrinthObjectPath;

    Ref<Collider> _collider;
    Ref<Transform> _waypoint1;
    Ref<Transform> _waypoint2;
    LabyrinthObjectPath* _path = nullptr;
};

}  // namespace mm::game
