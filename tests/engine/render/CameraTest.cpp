/*
 * Checks the camera's conversions between world, viewport, screen and frustum coordinates, and how
 * its settings are clamped. Each test adds a camera to a fresh world with a null backend, sets it
 * up, then compares results with values worked out for a 540 by 960 screen whose origin is at the
 * bottom left. The z of a screen point is the distance ahead of the camera. Where no simple
 * expected value exists, a point is sent through a conversion and back.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace mm {
namespace {

constexpr float Tolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

class CameraTest : public ::testing::Test {
protected:
    test::RenderWorld _world{std::make_unique<NullRenderBackend>()};
};

TEST_F(CameraTest, ProjectsAheadToTheCentreRightToTheRightAndUpToTheTop) {
    Camera& camera = _world.AddCamera({0, 0, 0});
    camera.SetFieldOfView(90.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    // With a 90° vertical field the top edge is as far up as the point is ahead.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {270, 960, 10});
    // With a 90° vertical field the half height at distance 10 is 10, so the half width is 10 *
    // 0.5625 = 5.625. That point lands on the right edge, x = 540.
    ExpectNear(camera.WorldToScreenPoint({10 * 540.0f / 960.0f, 0, 10}), {540, 480, 10});
}

TEST_F(CameraTest, FrustumCornersGoRoundFromTheBottomLeftInTheCamerasOwnSpace) {
    Camera& camera = _world.AddCamera({3, 2, -7});
    camera.GetTransform().SetRotation(Quaternion::Euler(10, 70, 0));  // ignored: own space
    camera.SetFieldOfView(90.0f);
    const float a = 540.0f / 960.0f;
    const auto whole = camera.CalculateFrustumCorners({0, 0, 1, 1}, 10.0f);
    ExpectNear(whole[0], {-10 * a, -10, 10});
    ExpectNear(whole[1], {-10 * a, 10, 10});
    ExpectNear(whole[2], {10 * a, 10, 10});
    ExpectNear(whole[3], {10 * a, -10, 10});
    // This rectangle starts at the middle of the view, so its bottom left corner lies on the view
    // axis and x and y are 0.
    const auto upperRight = camera.CalculateFrustumCorners({0.5f, 0.5f, 0.5f, 0.5f}, 10.0f);
    ExpectNear(upperRight[0], {0, 0, 10});
    ExpectNear(upperRight[2], {10 * a, 10, 10});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForATurnedCameraWithAViewport) {
    Camera& camera = _world.AddCamera({3, 2, -7});
    camera.GetTransform().SetRotation(Quaternion::Euler(15, -40, 5));
    // In pixels this is x 135 to 405 and y 480 to 960. The points below take in two opposite
    // corners and the centre, (270, 720).
    camera.SetViewportRect({0.25f, 0.5f, 0.5f, 0.5f});
    camera.SetFieldOfView(55.0f);
    for (const Vector3& screen : {Vector3{135, 480, 1}, Vector3{405, 960, 50},
                                  Vector3{270, 720, 0.5f}, Vector3{300, 500, 900}}) {
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        // The allowed error grows with depth, as float error does: about 0.002 at depth 1 and
        // 0.901 at depth 900.
        ExpectNear(camera.WorldToScreenPoint(world), screen, screen.z * 1e-3f + Tolerance);
        const Vector3 viewport = camera.WorldToViewportPoint(world);
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, screen.z * 1e-4f + Tolerance);
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Camera& camera = _world.AddCamera({1, 1, 1});
    // A quarter turn about y swings the forward axis from +z to +x, hence the direction and the
    // shifted origin expected below.
    camera.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    const Ray centre = camera.ScreenPointToRay({270, 480, 0});
    ExpectNear(centre.Direction, {1, 0, 0});
    ExpectNear(centre.Origin, {1 + camera.NearClipPlane(), 1, 1});

    const Vector3 corner{540, 960, 0};
    const Ray ray = camera.ScreenPointToRay(corner);
    const Vector3 hit = ray.GetPoint(20.0f);
    // Only x and y are compared with the corner, since z now holds the depth of the hit and not
    // the corner's 0.
    const Vector3 projected = camera.WorldToScreenPoint(hit);
    EXPECT_NEAR(projected.x, corner.x, 0.05f);
    EXPECT_NEAR(projected.y, corner.y, 0.05f);
}

TEST_F(CameraTest, TargetTextureDecidesThePixelRect) {
    Camera& camera = _world.AddCamera();
    camera.SetViewportRect({0.5f, 0.0f, 0.75f, 1.0f});
    // The width asked for is 0.75 * 540 = 405, which from x = 270 would end at 675, so 270 remain.
    EXPECT_EQ(camera.PixelRect(), Rect(270, 0, 270, 960));  // cut at the screen's edge
    camera.SetTargetTexture(std::make_shared<RenderTexture>(200, 100));
    // The same fractions now apply to 200 by 100: x starts at 100 and the width of 150 is cut to
    // 100, which makes the rect square.
    EXPECT_EQ(camera.PixelRect(), Rect(100, 0, 100, 100));
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
}

TEST_F(CameraTest, OutOfRangeSettingsStayUsable) {
    Camera& camera = _world.AddCamera();
    camera.SetFieldOfView(0.0f);
    EXPECT_EQ(camera.FieldOfView(), Camera::MinFieldOfView);
    camera.SetFieldOfView(500.0f);
    EXPECT_EQ(camera.FieldOfView(), Camera::MaxFieldOfView);
    // Both planes are set behind the camera and in the wrong order, so the near plane must become
    // positive and the far plane must still end up beyond it.
    camera.SetNearClipPlane(-1.0f);
    camera.SetFarClipPlane(-5.0f);
    EXPECT_GT(camera.NearClipPlane(), 0.0f);
    EXPECT_GT(camera.FarClipPlane(), camera.NearClipPlane());
    EXPECT_NO_THROW(camera.ProjectionMatrix());
}

}  // namespace
}  // namespace mm
