/*
 * Checks that a mouse trap keeps its trigger zone in line with the path however the trap itself is
 * turned, and how much length it claims. Each test copies a trap from the shared templates and
 * reads the result without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/MouseTrap.h"
#include "tests/support/LabyrinthTemplates.h"

namespace mm::game {
namespace {

TEST(MouseTrapTest, ATurnedTrapStillHasItsTriggerStraightAheadAfterTheContainerTurn) {
    HeadlessRunner runner;
    test::LabyrinthTemplates templates;
    const auto trap = templates.Make(test::LabyrinthTemplates::MouseTrap("MouseTrap"));

    // Placed with a yaw of 30°, then turned with its container by 90°, as the builder does.
    SceneObject& placed = Instantiate(*trap, Vector3(0.25f, 0.1f, 0), Quaternion::Euler(0, 30, 0));
    Transform& transform = placed.GetTransform();
    transform.SetPosition(Quaternion::Euler(0, 90, 0) * transform.Position());
    transform.Rotate(Vector3::up(), 90, Space::World);

    const Transform& zone = *transform.Find("Zone");
    // The trap ends up at a yaw of 30 + 90 = 120°, but the zone should follow only the container's
    // 90°. Its offset (0, 0.1, -0.5) therefore becomes (-0.5, 0.1, 0), with the trap's own 30°
    // left out.
    const Vector3 ahead = Quaternion::Euler(0, 90, 0) * Vector3(0, 0.1f, -0.5f);
    const Vector3 offset = zone.Position() - transform.Position();
    EXPECT_NEAR(offset.x, ahead.x, 1e-5f);
    EXPECT_NEAR(offset.y, ahead.y, 1e-5f);
    EXPECT_NEAR(offset.z, ahead.z, 1e-5f);
    EXPECT_LT(Quaternion::Angle(zone.Rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST(MouseTrapTest, ClaimsTwiceTheHalfDepthOfItsExtentObject) {
    HeadlessRunner runner;
    test::LabyrinthTemplates templates;
    SceneObject& placed =
        Instantiate(*templates.Make(test::LabyrinthTemplates::MouseTrap("MouseTrap")));
    // 0.4 is the full depth, twice a half depth of 0.2.
    EXPECT_FLOAT_EQ(placed.GetComponent<MouseTrap>()->GetExtentOnZ(), 0.4f);
}

}  // namespace
}  // namespace mm::game
