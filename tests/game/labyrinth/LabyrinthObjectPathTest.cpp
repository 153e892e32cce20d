/*
 * Builds paths from segments between waypoints, locks a follower to one segment and moves it by
 * hand to see which waypoint comes next. LockToPath must come first: it picks the direction from
 * the way the follower faces and sets the current waypoint. GetWaypoint then advances when the
 * follower is close enough, and gives nothing once the path has ended in that direction.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/helpers/ApplicationError.h"
#include "game/labyrinth/LabyrinthObjectPath.h"

namespace mm::game {
namespace {

// Waypoints P (0, 0, 0), Q (0, 0, -2), R (2, 0, -4) round a corner; the follower faces -z.
class LabyrinthObjectPathTest : public ::testing::Test {
protected:
    Ref<Transform> Point(const std::string& name, const Vector3& at) {
        auto& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        return &object.GetTransform();
    }

    // Yaw 0 faces -z, -90 faces +x and 180 faces +z; the tests choose the walking direction
    // through it.
    Rigidbody& Follower(const Vector3& at, float yaw) {
        auto& object = SceneObject::Create("Mouse");
        object.GetTransform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        return object.AddComponent<Rigidbody>();
    }

    Ref<Collider> Wall(const std::string& name) {
        return &SceneObject::Create(name).AddComponent<BoxCollider>();
    }

    // Declared before the points because members are built in order, and the points create scene
    // objects that need the running engine.
    HeadlessRunner runner;
    Ref<Transform> p = Point("P", {0, 0, 0});
    Ref<Transform> q = Point("Q", {0, 0, -2});
    Ref<Transform> r = Point("R", {2, 0, -4});
};

TEST_F(LabyrinthObjectPathTest, SharedEndsMakeOneWaypoint) {
    LabyrinthObjectPath path({PathSegment(nullptr, p, q), PathSegment(nullptr, q, r)});
    EXPECT_EQ(path.Waypoints(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, -2}, {2, 0, -4}}));
}

TEST_F(LabyrinthObjectPathTest, AMissingStartIsTakenFromTheSegmentsBefore) {
    // The middle segment has neither end, so the search for the third one's start must go on past
    // it, back to Q.
    LabyrinthObjectPath path({PathSegment(nullptr, p, q), PathSegment(nullptr, nullptr, nullptr),
                              PathSegment(nullptr, nullptr, r)});
    // Facing +x: from Q towards R is ahead.
    path.LockToPath(path.PathSegments()[2], Follower({0, 0, -2}, -90));
    EXPECT_FALSE(path.ReverseDir());
    EXPECT_EQ(path.CurrentWaypoint(), Vector3(2, 0, -4));

    LabyrinthObjectPath first({PathSegment(nullptr, nullptr, q)});
    // No segment comes before this one to supply a start, so locking fails instead of guessing.
    EXPECT_THROW(first.LockToPath(first.PathSegments()[0], Follower({}, 0)), ApplicationError);
}

TEST_F(LabyrinthObjectPathTest, ASegmentOfAnotherPathIsNotFound) {
    LabyrinthObjectPath path({PathSegment(nullptr, p, q)});
    // It has the same ends as the path's own segment, so the lookup must go by identity and not by
    // equal contents.
    const PathSegment stranger(nullptr, p, q);
    try {
        path.LockToPath(stranger, Follower({}, 0));
        ADD_FAILURE() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_STREQ(e.what(), "Segment not found.");
    }
}

TEST_F(LabyrinthObjectPathTest, WalksForwardsThroughReachedWaypointsToTheEnd) {
    LabyrinthObjectPath path({PathSegment(nullptr, p, q), PathSegment(nullptr, q, r)});
    Rigidbody& mouse = Follower({0, 0, 0.5f}, 0);
    path.LockToPath(path.PathSegments()[0], mouse);
    // Locking aims at the segment's far end, Q, although the follower stands before P.
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, false), Vector3(0, 0, -2));

    // 0.1 from Q is within the trigger distance of 0.3, so the target moves on to R. The next
    // position is about 0.14 from R, the last waypoint, so nothing is left.
    mouse.GetTransform().SetPosition({0, 0, -1.9f});
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, false), Vector3(2, 0, -4));
    mouse.GetTransform().SetPosition({1.9f, 0, -3.9f});
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, false), std::nullopt);
}

TEST_F(LabyrinthObjectPathTest, AFollowerFacingBackWalksTheListTowardsItsStart) {
    auto wall = Wall("Wall");
    LabyrinthObjectPath path({PathSegment(nullptr, p, q), PathSegment(wall, q, r)});
    Rigidbody& mouse = Follower({1, 0, -3}, 135);  // facing back along R → Q
    // The segment is found by its wall, and locking through it sets the state of the path that
    // owns it, as the next checks on `path` show.
    path.GetSegment(*wall)->LockToPath(mouse);
    EXPECT_TRUE(path.ReverseDir());
    EXPECT_EQ(path.CurrentWaypoint(), Vector3(0, 0, -2));

    // The follower stands on Q, so the target moves back to P. At 0.1 from P the start of the list
    // is reached, which ends a reverse walk as R ends a forward one.
    mouse.GetTransform().SetPositionAndRotation({0, 0, -2}, Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, false), Vector3(0, 0, 0));
    mouse.GetTransform().SetPosition({0, 0, 0.1f});
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, false), std::nullopt);
}

TEST_F(LabyrinthObjectPathTest, APassedWaypointEndsTheLockEvenIfNeverReached) {
    LabyrinthObjectPath path({PathSegment(nullptr, p, q)});
    Rigidbody& mouse = Follower({0, 0, 1}, 0);
    path.LockToPath(path.PathSegments()[0], mouse);
    // Slid past Q at 1.5 to the side, never within the trigger distance.
    mouse.GetTransform().SetPosition({1.5f, 0, -2.5f});
    // Q is about 1.58 away, far outside 0.3, but it now lies behind a follower that faces -z. That
    // alone ends the lock, and the current waypoint is cleared with it.
    EXPECT_EQ(path.GetWaypoint(mouse, 0.3f, true), std::nullopt);
    EXPECT_EQ(path.CurrentWaypoint(), std::nullopt);
}

}  // namespace
}  // namespace mm::game
