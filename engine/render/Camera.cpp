/*
 * Keeps the camera's lens settings in range and converts points between world, camera, viewport
 * and screen space. The matrices and the pixel rectangle are worked out afresh on each call from
 * the transform, the target size and the viewport, so there is no cached state to invalidate.
 * Screen conversions go through viewport space, and z carries the distance in front of the camera
 * through all the steps. Main and Render reach the RenderSystem through the engine.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace mm {

namespace {

// The smallest gap kept between the near and far planes.
constexpr float MinDepthRange = 0.01f;

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = Mathf::Clamp(degrees, MinFieldOfView, MaxFieldOfView);
}

void Camera::SetNearClipPlane(float distance) {
    _near = std::max(distance, MinNearClipPlane);
    // Raising the near plane may push the far one along: with the default far plane of 1000, a
    // near plane of 2000 moves it to 2000.01. Lowering the near plane again does not bring the old
    // far distance back.
    _far = std::max(_far, _near + MinDepthRange);
}

void Camera::SetFarClipPlane(float distance) {
    _far = std::max(distance, _near + MinDepthRange);
}

int Camera::TargetWidth() const {
    return _target != nullptr ? _target->Width() : std::max(Screen::Width(), 1);
}

int Camera::TargetHeight() const {
    return _target != nullptr ? _target->Height() : std::max(Screen::Height(), 1);
}

Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(TargetWidth());
    const auto height = static_cast<float>(TargetHeight());
    // The edges are clamped, not the width, so a part hanging outside is cut off instead of
    // shifted in. On a target 800 pixels wide, a viewport with x -0.5 and width 1 covers pixels 0
    // to 400.
    const float xMin = Mathf::Clamp01(_viewport.xMin()) * width;
    const float yMin = Mathf::Clamp01(_viewport.yMin()) * height;
    const float xMax = Mathf::Clamp01(_viewport.xMax()) * width;
    const float yMax = Mathf::Clamp01(_viewport.yMax()) * height;
    // The minimum of one pixel also keeps the divisions in Aspect and ScreenToViewport away from
    // zero.
    return {xMin, yMin, std::max(xMax - xMin, 1.0f), std::max(yMax - yMin, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _near, _far);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform& transform = GetTransform();
    // Unit scale keeps view-space distances in world units even when the object itself is scaled.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::one());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return CameraToWorldMatrix().inverse();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
    // Moves x and y from -1..1 to 0..1, so -1 gives 0 and 0 gives 0.5. The z comes from view
    // space, not from the projection, so it stays a distance that ViewportToCamera can take back;
    // it is negative behind the camera.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToCamera(const Vector3& viewport) const {
    // Half the height of the view at distance z. With a field of view of 60 degrees and z 10 it is
    // tan(30°) * 10, about 5.77, so viewport y 1 lands at 5.77 and y 0.5 at 0. At z 0 all viewport
    // points collapse into the camera's position.
    const float halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f) * viewport.z;
    return {(viewport.x * 2.0f - 1.0f) * halfHeight * Aspect(),
            (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return CameraToWorldMatrix().MultiplyPoint3x4(ViewportToCamera(viewport));
}

std::array<Vector3, 4> Camera::CalculateFrustumCorners(const Rect& viewport, float z) const {
    return {ViewportToCamera({viewport.xMin(), viewport.yMin(), z}),
            ViewportToCamera({viewport.xMin(), viewport.yMax(), z}),
            ViewportToCamera({viewport.xMax(), viewport.yMax(), z}),
            ViewportToCamera({viewport.xMax(), viewport.yMin(), z})};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Vector3 Camera::ScreenToViewport(const Vector3& screen) const {
    const Rect pixels = PixelRect();
    // Undoes the last step of WorldToScreenPoint. For a rectangle starting at pixel 400 and 400
    // wide, screen x 600 gives 0.5. Points outside the rectangle fall outside 0..1 and are not
    // clamped.
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The given z is replaced by the two plane distances. The setters keep the far plane beyond
    // the near one, which gives the direction a length to normalize.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, _far});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewport(screen));
}

Camera* Camera::Main() {
    RenderSystem* system = Engine::FindSystem<RenderSystem>();
    if (system == nullptr) {
        return nullptr;
    }
    Camera* main = nullptr;
    for (Camera* camera : system->Cameras()) {
        if (camera->TargetTexture() == nullptr) {
            // No break here: a later match replaces an earlier one, so the result is the topmost
            // camera only as long as Cameras() lists them in drawing order.
            main = camera;
        }
    }
    return main;
}

void Camera::Render() {
    RenderSystem* system = Engine::FindSystem<RenderSystem>();
    if (system == nullptr) {
        throw std::logic_error("Camera::Render: needs a RenderSystem in the engine");
    }
    system->RenderCamera(*this);
}

}  // namespace mm
