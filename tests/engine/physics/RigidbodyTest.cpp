/*
 * Checks how a rigid body and its transform drive each other. The tests build small scenes, run a
 * fixed number of 0.02 s steps and compare resting heights or travelled distances with values that
 * follow from the shapes' sizes. Kinematic bodies are given a new move target before each step;
 * dynamic ones are left to gravity and contacts. The last test uses a plain runner to which no
 * physics system is added.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace mm::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsOntoTheFloorAndItsTransformFollows) {
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, so a ball of radius 0.5 comes to
    // rest at 0.5.
    AddBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& ball = AddBall("Ball", {0, 3, 0}, false);
    ball.SetUseGravity(true);
    runner.Step(150);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball.Velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyTravelsToItsMoveTargetAndPushesDynamicOnes) {
    Rigidbody& pusher = AddBall("Pusher", {0, 0, 0}, true);
    Rigidbody& pushed = AddBall("Pushed", {1.5f, 0, 0}, false);
    for (int i = 0; i < 50; ++i) {
        pusher.MovePosition(pusher.Position() + Vector3{0.05f, 0, 0});
        runner.Step();
    }
    // 50 steps of 0.05 make 2.5, with nothing lost to the contact with the other ball.
    EXPECT_NEAR(pusher.Position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(pusher.Velocity().x, 2.5f, 1e-3f);  // 0.05 per 0.02 s step
    EXPECT_GT(pushed.Position().x, 3.0f - 0.05f);
}

TEST_F(RigidbodyTest, AKinematicBodyOfTriggersKeepsTheVelocityOfItsTravelAndMeetsOnceSolid) {
    auto& carrier = SceneObject::Create("Carrier");
    auto& sensor = carrier.AddComponent<SphereCollider>();
    sensor.SetIsTrigger(true);
    auto& body = carrier.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    for (int i = 0; i < 10; ++i) {
        body.MovePosition(body.Position() + Vector3{0.05f, 0, 0});
        runner.Step();
    }
    EXPECT_NEAR(body.Velocity().x, 2.5f, 1e-3f);
    // Without a new target the velocity must fall back to zero instead of keeping that of the last
    // move.
    runner.Step(3);
    EXPECT_EQ(body.Velocity(), Vector3::zero());

    Rigidbody& ball = AddBall("Ball", body.Position() + Vector3{1.2f, 0, 0}, false);
    // The first solid shape of a body that so far had just a trigger; it has to join the body
    // while the simulation is running.
    carrier.AddComponent<BoxCollider>();
    for (int i = 0; i < 20; ++i) {
        body.MovePosition(body.Position() + Vector3{0.05f, 0, 0});
        runner.Step();
    }
    // The body travels 20 * 0.05 = 1, so a ball left unpushed would end only 0.2 ahead instead of
    // about 1.
    EXPECT_GT(ball.Position().x, body.Position().x + 0.9f) << "the solid part pushes";
}

TEST_F(RigidbodyTest, ChildCollidersOfADeactivatedBodyComeBackWithIt) {
    AddBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& root = SceneObject::Create("Body");
    root.GetTransform().SetPosition({0, 2, 0});
    auto& body = root.AddComponent<Rigidbody>();
    auto& child = SceneObject::Create("Foot", &root.GetTransform());
    // The foot's centre is 1 below the root and its radius is 0.5, which puts the resting root at
    // 1.5.
    child.GetTransform().SetLocalPosition({0, -1, 0});
    child.AddComponent<SphereCollider>();
    runner.Step(100);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.05f);  // resting on its foot

    root.SetActive(false);
    root.GetTransform().SetPosition({0, 5, 0});
    runner.Step(10);
    EXPECT_FLOAT_EQ(body.Position().y, 5.0f);  // out of the world: no gravity
    root.SetActive(true);
    runner.Step(150);
    // Back at the same height after falling from 5: had the child's collider not returned, nothing
    // would hold the body on the floor.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.05f);
}

TEST_F(RigidbodyTest, ASolidColliderMadeATriggerLeavesItsBodysShape) {
    AddBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& root = SceneObject::Create("Body");
    root.GetTransform().SetPosition({0, 0.5f, 0});
    auto& body = root.AddComponent<Rigidbody>();
    // Keeps the two spheres upright; the expected heights hold only while one is straight above
    // the other.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& base = root.AddComponent<SphereCollider>();
    auto& top = SceneObject::Create("Top", &root.GetTransform());
    top.GetTransform().SetLocalPosition({0, 1, 0});
    top.AddComponent<SphereCollider>();
    runner.Step(20);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);  // on its base

    base.SetIsTrigger(true);
    runner.Step(100);
    // The upper sphere now rests with its centre at 0.5, and the root is 1 below it: 0.5 - 1 =
    // -0.5.
    EXPECT_NEAR(body.Position().y, -0.5f, 0.05f);  // the base passes through, the top rests
}

TEST(RigidbodyWithoutPhysicsTest, MovesItsTransformAtOnce) {
    HeadlessRunner runner;
    auto& body = SceneObject::Create("Body").AddComponent<Rigidbody>();
    body.MovePosition({1, 2, 3});
    body.MoveRotation(Quaternion::Euler(0, 90, 0));
    // No step has run, so the move calls themselves must have written the transform.
    EXPECT_EQ(body.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace mm::test
