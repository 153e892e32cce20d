/*
 * Drives a complete mouse through the rig and checks its running speed, turning, locking to a
 * wall's path, jumping, effects and visible lean. A test sets steering or speed, steps the runner
 * and reads the player, its animator or its body. The mouse runs towards -z with its right at -x,
 * which decides the signs throughout. The lock tests hand over made-up contacts, so they can
 * choose the wall's normal exactly. Tests that loop over cases call ResetPlayer before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/effects/AnimationNames.h"
#include "game/effects/BlinkingBase.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/run/BodyLean.h"
#include "tests/game/run/MouseRig.h"

namespace mm::game {
namespace {

// The rig is a base class and so is ready before the members are initialised, which lets MakeMouse
// run right here. `mouse` has to stay ahead of the two references taken from it.
class PlayerTest : public ::testing::Test, protected test::MouseRig {
protected:
    Player& mouse = MakeMouse();
    Animator& anim = *mouse.GetComponent<Animator>();
    Rigidbody& body = *mouse.GetComponent<Rigidbody>();
};

// The target speed, then the blend parameter and the animator's playback speed expected once the
// mouse has settled.
struct SpeedCase {
    float Speed;
    float Parameter;
    float Playback;
};

TEST_F(PlayerTest, SpeedBlendsUpTo3Point5ThenPlaysFaster) {
    for (const SpeedCase& c : {SpeedCase{2.5f, 2.5f, 1.0f}, SpeedCase{4.1f, 3.5f, 4.1f / 3.5f}}) {
        SCOPED_TRACE(c.Speed);
        mouse.ResetPlayer();
        mouse.Speed = c.Speed;
        // 500 steps are 10 s, enough for the blend to settle. For 4.1 it stops near 3.5 and the
        // playback makes up the rest: 4.1 / 3.5 is about 1.17.
        runner.Step(500);
        // Past 3.5 the blend stops where the last step took it: just above 3.5.
        EXPECT_NEAR(anim.GetFloat(AnimationNames::Speed), c.Parameter, 0.05f);
        EXPECT_GE(anim.GetFloat(AnimationNames::Speed), std::min(c.Speed, 3.5f) - 0.01f);
        EXPECT_NEAR(anim.Speed(), c.Playback, 0.01f);
    }
    // Past 3.5 the blend is held and only the playback follows the target.
    mouse.Speed = 2.0f;
    runner.Step(500);
    EXPECT_GE(anim.GetFloat(AnimationNames::Speed), 3.5f);
    EXPECT_NEAR(anim.Speed(), 2.0f / 3.5f, 0.01f);
}

TEST_F(PlayerTest, TheRootMotionCarriesTheBodyAtTheBlendedSpeed) {
    mouse.Speed = 3.5f;
    runner.Step(600);
    const float z = body.Position().z;
    runner.Step(50);
    // 50 steps are one second, so the distance equals the speed. The earlier z is the larger one,
    // as the mouse runs towards -z.
    EXPECT_NEAR(z - body.Position().z, 3.5f, 0.1f);
    EXPECT_NEAR(body.Position().x, 0.0f, 1e-3f);
}

TEST_F(PlayerTest, TiltTurnsSlowlyOnTheFirstStepAgainstThePreviousSide) {
    const float dt = Time::FixedDeltaTime;
    steering->Horizontal = 1;
    runner.Step(1);
    // The first step after a change of side uses the rate 3.4 and later ones 10; with a dt of 0.02
    // that is 0.068, then 0.2. The value does not add up over steps, and it falls to 0 at once
    // when the steering is let go.
    EXPECT_FLOAT_EQ(mouse.HorizontalDamp(), 3.4f * dt);
    runner.Step(3);
    EXPECT_FLOAT_EQ(mouse.HorizontalDamp(), 10 * dt);
    steering->Horizontal = -1;
    runner.Step(1);
    EXPECT_FLOAT_EQ(mouse.HorizontalDamp(), -3.4f * dt);
    runner.Step(1);
    EXPECT_FLOAT_EQ(mouse.HorizontalDamp(), -10 * dt);
    steering->Horizontal = 0;
    runner.Step(1);
    EXPECT_FLOAT_EQ(mouse.HorizontalDamp(), 0);
    // A right tilt turns the facing (−z) towards the mouse's right, −x.
    steering->Horizontal = 1;
    runner.Step(30);
    EXPECT_LT((body.Rotation() * Vector3(0, 0, -1)).x, -0.05f);
}

TEST_F(PlayerTest, AfterResetTheDampedHeadingSwingsBackFromThePreviousRun) {
    mouse.Rotation = Quaternion::Euler(0, 90, 0);
    runner.Step(100);
    const float before = Quaternion::Angle(mouse.RotationDamp(), Quaternion::identity());
    ASSERT_GT(before, 45.0f);
    mouse.ResetPlayer();
    // Reset puts the target heading back at once but leaves the damped one where it was, so the
    // turn back takes place over the following steps.
    EXPECT_FLOAT_EQ(Quaternion::Angle(mouse.RotationDamp(), Quaternion::identity()), before);
    EXPECT_EQ(mouse.Rotation, Quaternion::identity());
    runner.Step(1);
    EXPECT_LT(Quaternion::Angle(mouse.RotationDamp(), Quaternion::identity()), before);
}

// A box with one steering path: a wall on the mouse's right whose ends, at z -3 and -6, lie
// ahead of the mouse; it is led to the far one.
class PlayerLockTest : public PlayerTest {
protected:
    // The base fixture has already made the mouse when this runs. The segment joins the wall's
    // collider to its two ends, a at z -3 and b at z -6.
    PlayerLockTest() {
        auto& object = SceneObject::Create("Box");
        box = &object.AddComponent<LabyrinthBox>();
        auto& wallObject = SceneObject::Create("Wall", &object.GetTransform());
        wall = &wallObject.AddComponent<BoxCollider>();
        wallObject.GetTransform().SetPosition({-3, 0, -3});
        auto& a = SceneObject::Create("A", &object.GetTransform()).GetTransform();
        auto& b = SceneObject::Create("B", &object.GetTransform()).GetTransform();
        a.SetPosition({-0.5f, 0, -3});
        b.SetPosition({-2, 0, -6});
        box->SetPaths({LabyrinthObjectPath(
            {PathSegment(Ref<Collider>(wall), Ref<Transform>(&a), Ref<Transform>(&b))})});
    }

    // Hands the player a contact as physics would report it. The normal points from the mouse into
    // the wall and may have any length, as it is normalised here. The collision refers to the
    // local `contact` and is valid only during this call.
    void Touch(const Vector3& normal) {
        const ContactPoint contact{
            {-0.3f, 0, -0.3f}, normal.normalized(), -0.01f, wall, mouse.GetComponent<Collider>()};
        const Collision collision(*contact.OtherCollider, &body, {&contact, 1}, Vector3::zero());
        mouse.LockToPath(*box, collision);
    }

    LabyrinthBox* box = nullptr;
    BoxCollider* wall = nullptr;
    // Mostly to the right (-x) and partly ahead (-z), which is what running along a wall on the
    // right and brushing it looks like.
    const Vector3 rightWall{-0.8f, 0, -0.6f};
};

TEST_F(PlayerLockTest, ARightWallLockHoldsUntilLeftInputAndKeepsItsTargetForThatStep) {
    Touch(rightWall);
    ASSERT_TRUE(mouse.IsLockedToPath());
    EXPECT_TRUE(mouse.HitRightWall());
    // The lock blocks turning further right, into the wall, but leaves the left free; steering
    // left is what ends it below.
    EXPECT_TRUE(mouse.IsLockedRotation(1));
    EXPECT_FALSE(mouse.IsLockedRotation(-1));
    for (float h : {0.0f, 1.0f}) {
        steering->Horizontal = h;
        runner.Step(2);
        EXPECT_TRUE(mouse.IsLockedToPath());
    }
    // The body turns towards the end in walking direction, at (-2, 0, -6).
    const Vector3 toWaypoint = Vector3(-2, 0, -6) - body.Position();
    // The target direction is the one for the body's +z, while the nose is at -z, so it points
    // away from the waypoint.
    EXPECT_LT(Vector3::Angle(mouse.LastTargetDirection(), -toWaypoint), 0.01f);
    const Vector3 target = mouse.LastTargetDirection();
    steering->Horizontal = -1;
    runner.Step(1);
    EXPECT_FALSE(mouse.IsLockedToPath());
    // The step that ends the lock still keeps the old target; steering takes over in the step
    // after it.
    EXPECT_EQ(mouse.LastTargetDirection(), target);
    runner.Step(1);
    EXPECT_NE(mouse.LastTargetDirection(), target);
}

TEST_F(PlayerLockTest, TheLockEndsWhenTheWaypointIsReachedOrPassed) {
    // The first spot is 0.4 short of the end at (-2, 0, -6) and counts as reached. The second is
    // more than 1 away from it, but 0.5 beyond it in z, and so counts as passed.
    for (const Vector3& at : {Vector3(-2, 0, -5.6f), Vector3(-1, 0, -6.5f)}) {
        mouse.ResetPlayer();
        runner.Step(1);
        Touch(rightWall);
        ASSERT_TRUE(mouse.IsLockedToPath());
        mouse.GetTransform().SetPosition(at);
        runner.Step(1);
        EXPECT_FALSE(mouse.IsLockedToPath()) << at;
    }
}

struct ContactCase {
    const char* Name;
    Vector3 Normal;
    float Heading;
    bool Locks;
};

TEST_F(PlayerLockTest, OnlyAWallRunIntoAtTheSideMakesALock) {
    // What matters is the normal relative to the facing. At heading 0 the mouse faces (0, 0, -1),
    // and (-0.6, 0, 0.8) lies behind it with a dot product of -0.8. At heading 90 it faces (-1, 0,
    // 0), and the same normal gives 0.6, just like the first case.
    const std::vector<ContactCase> cases = {
        {"side wall ahead", {-0.8f, 0, -0.6f}, 0, true},
        {"head-on", {0, 0, -1}, 0, false},
        {"behind the facing", {-0.6f, 0, 0.8f}, 0, false},
        {"side wall of a turned stretch", {-0.6f, 0, 0.8f}, 90, true},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The lock of the case before has to be gone, since a locked mouse ignores new contacts
        // and would still report the old lock.
        mouse.ResetPlayer();
        runner.Step(1);
        mouse.GetTransform().SetRotation(Quaternion::Euler(0, c.Heading, 0));
        Touch(c.Normal);
        EXPECT_EQ(mouse.IsLockedToPath(), c.Locks);
    }
}

TEST_F(PlayerLockTest, AContactWhileLockedIsIgnored) {
    Touch(rightWall);
    const Vector3 target = mouse.LastTargetDirection();
    // This is a wall on the left; if it were accepted, HitRightWall would turn false.
    Touch({0.8f, 0, -0.6f});
    EXPECT_TRUE(mouse.HitRightWall());
    EXPECT_EQ(mouse.LastTargetDirection(), target);
}

// ReleaseAt is the share of the jump's first animation that has played when the button is let go.
struct JumpCase {
    float ReleaseAt;
    bool Shortened;
};

TEST_F(PlayerTest, AJumpReleasedEarlyFadesIntoItsEnd) {
    for (const JumpCase& c : {JumpCase{0.3f, true}, JumpCase{0.6f, false}}) {
        SCOPED_TRACE(c.ReleaseAt);
        mouse.ResetPlayer();
        mouse.Speed = 3.5f;
        runner.Step(600);
        steering->Jump = true;
        ASSERT_TRUE(runner.RunUntil(
            [&] {
                const auto state = anim.GetCurrentAnimatorStateInfo(0);
                return AnimationNames::IsJumpStart(state) && state.NormalizedTime >= c.ReleaseAt;
            },
            200));
        // The time is read again because a step can overshoot ReleaseAt, and the entry point below
        // depends on the actual value.
        const float x = anim.GetCurrentAnimatorStateInfo(0).NormalizedTime;
        steering->Jump = false;
        runner.Step(2);
        const auto next = anim.GetNextAnimatorStateInfo(0);
        EXPECT_EQ(AnimationNames::IsJumpEnd(next), c.Shortened);
        if (c.Shortened) {
            // The end animation is entered at 0.8 less the share already played: released at 0.3,
            // it starts near 0.5.
            EXPECT_NEAR(next.NormalizedTime, 0.8f - x, 0.05f);
        }
        // Three seconds let the jump run out before the next case.
        runner.Step(150);
    }
}

TEST_F(PlayerTest, DizzinessShakesTheArmatureAndInvincibilityShowsABlinkingShield) {
    Transform& armature = *mouse.GetTransform().Find("Armature");
    SceneObject& dizzy = mouse.GetTransform().Find("Dizzy")->GetSceneObject();
    mouse.SetDizzy(true);
    EXPECT_TRUE(dizzy.ActiveSelf());
    runner.Step(3);
    // The shaking is measured from the armature's resting place. Once dizziness ends, it settles
    // back there over the next steps and does not snap.
    EXPECT_GT(Vector3::Distance(armature.LocalPosition(), {0, 0.1f, 0}), 0.05f);
    mouse.SetDizzy(false);
    EXPECT_FALSE(dizzy.ActiveSelf());
    runner.Step(300);
    EXPECT_LT(Vector3::Distance(armature.LocalPosition(), {0, 0.1f, 0}), 0.001f);

    SceneObject& shield = mouse.GetTransform().Find("Shield")->GetSceneObject();
    auto& blinking = *shield.GetComponent<BlinkingBase>();
    mouse.Invincible().ActiveFor(5);
    EXPECT_TRUE(mouse.IsInvincible());
    EXPECT_TRUE(shield.ActiveSelf());
    // The shield shows steadily at first and blinks only towards the end, as a warning that it is
    // running out.
    EXPECT_FALSE(blinking.Enabled());
    runner.Step(110);  // 2.2 s: 3 seconds left
    EXPECT_TRUE(blinking.Enabled());
    // 310 steps in all are 6.2 s, past the five seconds asked for.
    runner.Step(200);
    EXPECT_FALSE(mouse.IsInvincible());
    EXPECT_FALSE(shield.ActiveSelf());
}

// The heading of the nose (the mouse runs along its -z) in degrees, positive to its right (-x).
float NoseHeading(const Transform& transform) {
    const Vector3 nose = transform.Rotation() * Vector3(0, 0, -1);
    // An unturned nose (0, 0, -1) gives atan2(0, 1) = 0, and a nose at (-1, 0, 0) gives 90. The
    // factor turns radians into degrees.
    return std::atan2(-nose.x, -nose.z) * 57.29578f;
}

TEST_F(PlayerTest, ASwipeTurnsTheVisibleBodyWithinATenthOfASecondAndItRightsItselfAfter) {
    const Transform& armature = *mouse.GetTransform().Find("Armature");
    runner.Step(10);
    steering->Horizontal = 1;
    runner.Step(5);  // 0.1 s
    EXPECT_GT(NoseHeading(armature), 0.8f * BodyLean::YawDegrees);
    EXPECT_LT(NoseHeading(mouse.GetTransform()), 3.0f) << "the heading keeps its own pace";
    // Leaning right tips the armature's up vector towards -x, by the sine of the roll angle; 0.8
    // allows for a lean that is not yet complete.
    EXPECT_GT(Vector3::Dot(armature.Rotation() * Vector3::up(), {-1, 0, 0}),
              0.8f * std::sin(BodyLean::RollDegrees * 0.01745329f))
        << "it leans into the turn";

    steering->Horizontal = -1;
    runner.Step(5);
    // The body's own heading has moved a little by now, so the swing to the left is measured
    // against it.
    EXPECT_LT(NoseHeading(armature) - NoseHeading(mouse.GetTransform()),
              -0.8f * BodyLean::YawDegrees);

    steering->Horizontal = 0;
    runner.Step(50);
    EXPECT_NEAR(NoseHeading(armature), NoseHeading(mouse.GetTransform()), 0.5f);
    mouse.ResetPlayer();
    EXPECT_FLOAT_EQ(mouse.Lean().Lean(), 0.0f);
}

}  // namespace
}  // namespace mm::game
