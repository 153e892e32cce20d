/*
 * Checks how the run camera keeps its offset from a target, with no rendering, in steps of a
 * fiftieth of a second. Track measures the offset, RotateAround swings it onto the axis of a
 * container, and the stepped frames let a damped copy of it catch up while the camera follows. The
 * wanted offset changes at once and the camera only over the following steps, so the tests read
 * both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "game/helpers/Utility.h"
#include "game/run/RunCamera.h"

namespace mm::game {
namespace {

class Target : public Component {};

// A camera 3 behind (+z) and 2 above a target at the origin.
class RunCameraTest : public ::testing::Test {
protected:
    RunCameraTest() {
        Log::SetConsoleEnabled(false);
        auto& object = SceneObject::Create("Camera");
        object.GetTransform().SetPosition({0, 2, 3});
        object.AddComponent<Camera>();
        camera = &object.AddComponent<RunCamera>();
        target = &SceneObject::Create("Mouse").AddComponent<Target>();
    }
    ~RunCameraTest() override { Log::SetConsoleEnabled(true); }

    // Degrees about the y axis from +z towards +x, with height ignored: the offset (0, 2, 3) reads
    // 0 and (3, 2, 0) reads 90.
    static float Heading(const Vector3& v) { return std::atan2(v.x, v.z) * 57.29578f; }

    HeadlessRunner runner{1.0 / 50};
    RunCamera* camera = nullptr;
    Target* target = nullptr;
};

struct TurnCase {
    float ContainerHeading;
    float Turn;  // of the camera offset's heading
};

TEST_F(RunCameraTest, TheOffsetTurnsOntoTheContainersAxisByAtMost90Degrees) {
    // An axis has two directions and the offset takes the nearer one: 120 lies on the same line as
    // -60, so the turn is -60, and 180 needs no turn at all.
    const TurnCase cases[] = {{90, 90}, {-90, -90}, {120, -60}, {-120, 60}, {0, 0}, {180, 0}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.ContainerHeading);
        // No frame runs in this loop, so the camera still stands at its scene pose, and tracking
        // anew with true measures the offset from there, undoing the turn of the previous case.
        camera->Track(*target, true);
        const Vector3 before = camera->RelativeCameraPosition();
        const Quaternion turn = camera->RotateAround(Quaternion::Euler(0, c.ContainerHeading, 0));
        const Vector3 after = camera->RelativeCameraPosition();
        float turned = Heading(after) - Heading(before);
        // The difference of two headings can leave the range -180 to 180; a full turn brings it
        // back, so 270 would count as -90.
        turned = turned > 180 ? turned - 360 : (turned < -180 ? turned + 360 : turned);
        EXPECT_NEAR(turned, c.Turn, 0.01f);
        EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::Euler(0, c.Turn, 0)), 0, 0.05f);
        EXPECT_NEAR(after.y, before.y, 1e-4f);
    }
}

TEST_F(RunCameraTest, TheOffsetInUseSwingsOverAboutASecondAndTheCameraFollows) {
    camera->Track(*target, true);
    camera->RotateAround(Quaternion::Euler(0, 90, 0));
    const Vector3 wanted = camera->RelativeCameraPosition();
    const Vector3 start = camera->GetTransform().Position();
    const float swing = Vector3::Distance(camera->RelativeCameraPositionDamped(), wanted);
    runner.Step(1);
    EXPECT_LT(Vector3::Distance(camera->GetTransform().Position(), start), 0.1f);
    // About 0.364 of the swing from (0, 2, 3) to (3, 2, 0) remains after these fifty steps.
    runner.Step(49);  // 2% a step: 0.98^50 of the swing is left after a second
    EXPECT_NEAR(Vector3::Distance(camera->RelativeCameraPositionDamped(), wanted) / swing,
                std::pow(0.98f, 50.0f), 0.01f);
    target->GetTransform().SetPosition({0, 0, -10});
    runner.Step(400);
    EXPECT_LT(Vector3::Distance(camera->GetTransform().Position(), Vector3(0, 0, -10) + wanted),
              0.3f);
    // It looks just above the target.
    const Vector3 look = Vector3(0, 1, -10) - camera->GetTransform().Position();
    EXPECT_LT(Vector3::Angle(camera->GetTransform().Forward(), look), 1.0f);
}

TEST_F(RunCameraTest, UntrackedTheCameraStaysAndResetRestoresItsScenePose) {
    runner.Step(20);
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(0, 2, 3));
    camera->Track(*target, false);
    target->GetTransform().SetPosition({5, 0, 0});
    runner.Step(100);
    camera->Track(*target, true);
    // With true the pose is restored before the offset is measured, so the target at x 5 gives (0,
    // 2, 3) - (5, 0, 0).
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(0, 2, 3));
    EXPECT_EQ(camera->RelativeCameraPosition(), Vector3(-5, 2, 3));
}

}  // namespace
}  // namespace mm::game
