/*
 * Checks which objects hear of a collision, in what order and with what data. The first fixture
 * drives a capsule into a wall; contact logs on the wall, the capsule's object and the body's
 * object write to one shared journal, which the tests read by entry text or by index. Tests first
 * run until the wall is hit, then often clear the journal so that later counts cover just the
 * steps that follow. A second, parameterised suite moves one object through another and looks at
 * the first report for each combination of body and trigger.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A mouse-like capsule (rigid body on the root, capsule on a child) driven along +z into a wall
// whose near face is at z = 4.5.
class CapsuleIntoWallTest : public PhysicsTest {
protected:
    CapsuleIntoWallTest() {
        // Made and logged before the mouse; the tests rely on the wall's entry coming first in
        // each group of three.
        wall = &AddBox("Wall", {0, 1, 5}, {4, 2, 1});
        AddLog(*wall, "wall");

        mouse = &SceneObject::Create("Mouse");
        body = &mouse->AddComponent<Rigidbody>();
        // Without gravity the mouse needs no floor and its path stays straight along z.
        body->SetUseGravity(false);
        // The hit must not tilt the mouse, or the capsule's front would no longer be 0.5 ahead of
        // the root, as the resting position check assumes.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        driver = &mouse->AddComponent<Driver>();
        driver->Velocity = {0, 0, 5};
        AddLog(*mouse, "mouse");

        auto& shape = SceneObject::Create("Shape", &mouse->GetTransform());
        shape.GetTransform().SetLocalPosition({0, 1, 0});
        capsule = &shape.AddComponent<CapsuleCollider>();
        AddLog(shape, "shape");
    }

    // Stops once the wall's enter is in the journal, so the entries at that point are those of the
    // first contact. A false result means the limit ran out without a hit.
    bool RunUntilWallIsHit() {
        return runner.RunUntil([this] { return Count("wall.CollisionEnter(Shape)") > 0; }, 200);
    }

    SceneObject* wall = nullptr;
    SceneObject* mouse = nullptr;
    Rigidbody* body = nullptr;
    Driver* driver = nullptr;
    CapsuleCollider* capsule = nullptr;
};

TEST_F(CapsuleIntoWallTest, NormalsPointIntoTheReceiverAndRelativeVelocityIsTheImpactSpeed) {
    ASSERT_TRUE(RunUntilWallIsHit());

    // The collider's object and its rigid body's object both hear of it, once.
    EXPECT_THAT(Entries(), ElementsAre("wall.CollisionEnter(Shape)", "shape.CollisionEnter(Wall)",
                                       "mouse.CollisionEnter(Wall)"));
    const Received& atWall = journal[0];
    ASSERT_FALSE(atWall.Contacts.empty());
    for (const ContactPoint& contact : atWall.Contacts) {
        EXPECT_NEAR(contact.Normal.z, 1.0f, 1e-3f);  // from the mouse into the wall
        EXPECT_NEAR(contact.Point.z, 4.5f, 0.2f);
        EXPECT_EQ(contact.ThisCollider, wall->GetComponent<BoxCollider>());
        EXPECT_EQ(contact.OtherCollider, capsule);
    }
    // Taken before the solver stopped the capsule: the full driving speed.
    EXPECT_NEAR(atWall.RelativeVelocity.z, 5.0f, 1e-3f);
    // Normal and relative velocity flip sign together between the two sides, so their dot product
    // is the positive impact speed on both: 1 * 5 here, -1 * -5 for the mouse.
    EXPECT_NEAR(Vector3::Dot(atWall.Contacts[0].Normal, atWall.RelativeVelocity), 5.0f, 1e-2f);

    for (const Received* atMouse : {&journal[1], &journal[2]}) {
        ASSERT_EQ(atMouse->Contacts.size(), atWall.Contacts.size());
        EXPECT_NEAR(atMouse->Contacts[0].Normal.z, -1.0f, 1e-3f);
        // The mouse's own object holds no collider, so for its entry too ThisCollider is the
        // capsule on the child.
        EXPECT_EQ(atMouse->Contacts[0].ThisCollider, capsule);
        EXPECT_NEAR(atMouse->RelativeVelocity.z, -5.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Dot(atMouse->Contacts[0].Normal, atMouse->RelativeVelocity), 5.0f,
                    1e-2f);
    }
}

TEST_F(CapsuleIntoWallTest, StaysWhilePressedStopsAtTheWallAndExitsOnceWhenLeaving) {
    ASSERT_TRUE(RunUntilWallIsHit());
    // Drops the enter entries, so that the ten steps must yield exactly one stay per step and no
    // second enter.
    journal.clear();
    runner.Step(10);
    EXPECT_EQ(Count("wall.CollisionStay(Shape)"), 10);
    EXPECT_EQ(Count("mouse.CollisionStay(Wall)"), 10);
    EXPECT_EQ(Count("wall.CollisionEnter(Shape)"), 0);
    // Stopped by the wall: the capsule's surface rests at the wall's face.
    EXPECT_NEAR(mouse->GetTransform().Position().z, 4.0f, 0.05f);
    EXPECT_NEAR(capsule->Bounds().max().z, 4.5f, 0.05f);

    journal.clear();
    driver->Velocity = {0, 0, -5};
    runner.Step(5);
    // The step that starts the retreat still begins in contact.
    const auto entries = Entries();
    // Three stays from the first step of the retreat, then three exits; the remaining steps add
    // nothing.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_THAT(std::vector(entries.begin() + 3, entries.end()),
                ElementsAre("wall.CollisionExit(Shape)", "shape.CollisionExit(Wall)",
                            "mouse.CollisionExit(Wall)"));
    // Entry 3 is the wall's exit, which carries no contact points because the two have parted.
    EXPECT_THAT(journal[3].Contacts, IsEmpty());
}

TEST_F(CapsuleIntoWallTest, DestroyedInACallbackSendsNothingInTheRestOfItsFrame) {
    runner.SetFrameSeconds(0.1);  // five steps a frame, all before the destruction takes effect
    // The wall hears first, so the mouse is marked for destruction before its own two enters are
    // due. These must be dropped, as must the wall's stays in the later steps of the frame.
    wall->GetComponent<ContactLog>()->OnReceive = [this] { Object::Destroy(mouse); };
    ASSERT_TRUE(RunUntilWallIsHit());
    // One more frame, after the destruction has taken effect: the wall gets no exit for the
    // vanished capsule either.
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("wall.CollisionEnter(Shape)"));
}

TEST_F(CapsuleIntoWallTest, StaticColliderFollowsItsMovedTransform) {
    // The fixture has already built the wall at z = 5; moving it by its transform puts the near
    // face at 2 - 0.5 = 1.5, where the contact must now appear.
    wall->GetTransform().SetPosition({0, 1, 2});
    ASSERT_TRUE(RunUntilWallIsHit());
    EXPECT_NEAR(journal[0].Contacts[0].Point.z, 1.5f, 0.2f);
}

TEST_F(CapsuleIntoWallTest, ExceptionInACallbackIsLoggedAndDeliveryGoesOn) {
    LogCapture log;
    // The log writes its entry before it runs this hook, so the run still sees the hit although
    // the callback throws.
    wall->GetComponent<ContactLog>()->OnReceive = [] { throw std::runtime_error("boom"); };
    ASSERT_TRUE(RunUntilWallIsHit());
    EXPECT_EQ(log.Count(LogKind::Exception), 1);
    EXPECT_EQ(Count("mouse.CollisionEnter(Wall)"), 1);
}

// Which pairs report at all: a rigid body on at least one side; for collisions a dynamic one.
struct PairCase {
    const char* Name;
    bool MoverHasBody;
    // Read only when MoverHasBody is true.
    bool MoverKinematic;
    bool TargetTrigger;
    const char* Expected;  // the target's first report, or "" for none
};

class PairRulesTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRulesTest, ReportsOnlyPairsWithARigidBody) {
    const PairCase& pair = GetParam();
    AddLog(AddBox("Target", {0, 0, 0}, {1, 1, 1}, pair.TargetTrigger), "target");
    SceneObject* mover = nullptr;
    if (pair.MoverHasBody) {
        Rigidbody& body = AddBall("Mover", {0, 0, -3}, pair.MoverKinematic);
        body.GetSceneObject().AddComponent<Driver>().Velocity = {0, 0, 5};
        mover = &body.GetSceneObject();
    } else {
        mover = &AddBox("Mover", {0, 0, -3}, {1, 1, 1});
    }
    // At 0.1 a step, which is also 5 units a second over 0.02 s, 60 steps cover 6 units: from z =
    // -3 to 3, right across the target unless it stops the mover.
    for (int i = 0; i < 60; ++i) {
        // Kinematic and static movers travel by their poses; dynamic ones by the driver.
        if (!pair.MoverHasBody) {
            mover->GetTransform().Translate({0, 0, 0.1f});
        } else if (pair.MoverKinematic) {
            auto* body = mover->GetComponent<Rigidbody>();
            body->MovePosition(body->Position() + Vector3{0, 0, 0.1f});
        }
        runner.Step();
    }
    // Stays or exits may follow, so just the first entry is compared; an empty journal stands for
    // a pair that never reports.
    const std::string first = journal.empty() ? "" : journal[0].Entry;
    EXPECT_EQ(first, pair.Expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairRulesTest,
                         ::testing::Values(PairCase{"DynamicIntoSolid", true, false, false,
                                                    "target.CollisionEnter(Mover)"},
                                           PairCase{"DynamicIntoTrigger", true, false, true,
                                                    "target.TriggerEnter(Mover)"},
                                           PairCase{"KinematicIntoSolid", true, true, false, ""},
                                           PairCase{"KinematicIntoTrigger", true, true, true,
                                                    "target.TriggerEnter(Mover)"},
                                           PairCase{"StaticIntoSolid", false, false, false, ""},
                                           PairCase{"StaticIntoTrigger", false, false, true, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mm::test
