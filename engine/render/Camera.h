#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderingPath.h"
#include "engine/scene/Component.h"

namespace mm {

// A perspective view from its object's transform (looking along its forward, +z) into a
// rectangle of the screen or of its target texture. Cameras draw in order of depth, lowest
// first. Screen points are pixels from the bottom-left corner of the target, with z the
// distance in front of the camera in world units.
class Camera : public Component {
public:
    static constexpr float MinFieldOfView = 0.01f;
    static constexpr float MaxFieldOfView = 179.0f;
    static constexpr float MinNearClipPlane = 0.001f;

    // Vertical, in degrees; kept within MinFieldOfView..MaxFieldOfView.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    // A near plane below MinNearClipPlane is raised to it; a far plane not beyond the near
    // plane is pushed just past it.
    void SetNearClipPlane(float distance);
    void SetFarClipPlane(float distance);

    // The part of the target drawn into, in fractions of its size (0, 0, 1, 1 is all of it);
    // the part outside the target is cut off.
    const Rect& ViewportRect() const { return _viewport; }
    void SetViewportRect(const Rect& rect) { _viewport = rect; }
    // The viewport in pixels of the target, at least one pixel each way.
    Rect PixelRect() const;
    float Aspect() const;

    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& colour) { _background = colour; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    RenderingPath GetRenderingPath() const { return _renderingPath; }
    void SetRenderingPath(RenderingPath path) { _renderingPath = path; }
    // Whether the picture its image effects get keeps brightness above 1 (half floats).
    bool AllowHdr() const { return _allowHdr; }
    void SetAllowHdr(bool allow) { _allowHdr = allow; }

    // The enabled camera that draws to the screen last (the highest depth, the later one of
    // equal depths): what the player sees on top. Null when there is none or no renderer.
    static Camera* Main();

    // Null: the camera draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    // The size of what the camera draws into: its target texture, or the screen (one pixel
    // each way when there is no screen yet).
    int TargetWidth() const;
    int TargetHeight() const;

    Matrix4x4 ProjectionMatrix() const;
    // World to the camera's own space: x right, y up, z forward; scale ignored.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points: (0, 0) bottom-left and (1, 1) top-right of the camera's rectangle.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // The corners of the part `viewport` of the view at distance `z`, in the camera's own space
    // (x right, y up, z forward): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> CalculateFrustumCorners(const Rect& viewport, float z) const;

    // Draws the camera now, into its target or its part of the screen, outside the frame's own
    // drawing (screenshots). Needs a RenderSystem (std::logic_error otherwise).
    void Render();

private:
    Vector3 ScreenToViewport(const Vector3& screen) const;
    Vector3 ViewportToCamera(const Vector3& viewport) const;

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _background{0.19f, 0.3f, 0.47f, 0.0f};
    float _depth = 0.0f;
    RenderingPath _renderingPath = RenderingPath::Forward;
    bool _allowHdr = false;
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace mm
