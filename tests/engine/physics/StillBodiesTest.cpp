#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Objects without a dynamic body that stand still sleep, and a pair of sleepers keeps its
// contacts without a new look. Whatever wakes one side must show in the very next step.
class StillBodiesTest : public PhysicsTest {
protected:
    // A kinematic ball that has stood still long enough to sleep.
    Rigidbody& SettledBall(const Vector3& position) {
        Rigidbody& ball = AddBall("Ball", position, true);
        AddLog(ball.GetSceneObject(), "ball");
        runner.Step(10);
        return ball;
    }
};

TEST_F(StillBodiesTest, AStillOverlapLastsAndEndsWhenEitherSideIsMovedByItsTransform) {
    SceneObject& trigger = AddBox("Trigger", {0, 0, 0}, {1, 1, 1}, true);
    Rigidbody& ball = SettledBall({0.5f, 0, 0});
    runner.Step(50);
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerEnter(Trigger)"));

    journal.clear();
    ball.GetTransform().SetPosition({5, 0, 0});
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerExit(Trigger)"));

    journal.clear();
    runner.Step(10);
    trigger.GetTransform().SetPosition({5, 0.5f, 0});
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerEnter(Trigger)"));
}

TEST_F(StillBodiesTest, ATriggerMadeBesideASleepingBodyMeetsIt) {
    SettledBall({0, 0, 0});
    EXPECT_THAT(Entries(), IsEmpty());
    AddBox("Late", {0.5f, 0, 0}, {1, 1, 1}, true);
    runner.Step();
    EXPECT_THAT(Entries(), ElementsAre("ball.TriggerEnter(Late)"));
}

TEST_F(StillBodiesTest, AVelocityGivenToASleepingKinematicBodyGivesWayToItsTravel) {
    Rigidbody& ball = SettledBall({0, 0, 0});
    ball.SetVelocity({3, 0, 0});
    runner.Step();
    EXPECT_EQ(ball.Velocity(), Vector3::zero());
    ball.MovePosition({0.1f, 0, 0});
    runner.Step();
    EXPECT_NEAR(ball.Velocity().x, 5.0f, 1e-3f);  // 0.1 in a 0.02 s step
    runner.Step(3);
    EXPECT_EQ(ball.Velocity(), Vector3::zero());  // stopped, before it sleeps
}

}  // namespace
}  // namespace mm::test
