/*
 * Plays root motion clips on a kinematic rigidbody and checks where the body ends up. The fixture
 * puts the body and an animator on one object that faces +x, so the clips' forward z has to come
 * out as world x. Each test advances the engine with runner.Step and then reads the body, or the
 * animator's own delta.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace mm::test {
namespace {

// "Run" carries the body 2 m forward per 1 s loop; "Turn" turns it 90° per second.
constexpr const char* RunnerJson = R"({
  "clips": {
    "Run": {"length": 1, "rootMotion": {"z": [[0, 0], [0.5, 0.5], [1, 2]]}},
    "Turn": {"length": 1, "rootMotion": {"yaw": [[0, 0], [1, 90]]}}
  },
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Run", "clip": "Run", "loop": true},
    {"name": "Turn", "clip": "Turn", "loop": true}]}]
})";

class RootMotionTest : public AnimationTest {
protected:
    RootMotionTest() {
        runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
        mouse.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
        body = &mouse.AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        animator = &mouse.AddComponent<Animator>();
        animator->SetController(ReadController(RunnerJson));
        animator->SetUpdateMode(UpdateMode::AnimatePhysics);
        animator->SetApplyRootMotion(true);
    }

    SceneObject& mouse = SceneObject::Create("Mouse");
    Rigidbody* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(RootMotionTest, MovesTheRigidBodyAlongItsFacingAcrossLoops) {
    // The clip's z runs along the body's facing, so 2 + 0.5 m of travel shows up in x while z
    // stays 0.
    runner.Step(75);  // 1.5 s of fixed steps: one loop (2 m) and half a loop (0.5 m)
    const Vector3 position = body->Position();
    EXPECT_NEAR(position.x, 2.5f, 1e-3f);
    EXPECT_NEAR(position.z, 0, 1e-3f);
    EXPECT_NEAR(position.y, 0, 1e-3f);
}

TEST_F(RootMotionTest, TurnsTheBodyByTheClipsYaw) {
    animator->Play("Turn");
    // 25 steps are 0.5 s, so Turn adds 45° to the starting 90°.
    runner.Step(25);
    EXPECT_NEAR(Quaternion::Angle(body->Rotation(), Quaternion::Euler(0, 135, 0)), 0, 0.05f);
}

TEST_F(RootMotionTest, LeavesTheBodyAloneWithoutApplyRootMotion) {
    animator->SetApplyRootMotion(false);
    runner.Step(25);
    EXPECT_EQ(body->Position(), Vector3::zero());
    // The delta is still computed and follows the clip's z, not the +x facing: the first half of
    // Run moves 0.5 m in 0.5 s, which is one fixed step's time in metres per step.
    EXPECT_NEAR(animator->DeltaPosition().z, Time::FixedDeltaTime, 1e-4f);
}

}  // namespace
}  // namespace mm::test
