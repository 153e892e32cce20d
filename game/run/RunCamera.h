#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace mm {
class Camera;
}  // namespace mm

namespace mm::game {

// Follows the mouse at the offset the camera had when tracking began, eases towards it in each
// physics step, looks just above it, and swings the offset round it when the run turns.
class RunCamera final : public Component {
public:
    float PositionSmooth = 10.0f;
    float RotationSmooth = 10.0f;

    // The camera on the same object; null when it has none.
    Camera* GetCamera() const { return _camera.Get(); }

    // Follows `target`'s object from now on, at the camera's present offset from it; with
    // `reset` the camera first goes back to its pose in the scene.
    void Track(const Component& target, bool reset);
    void Reset();
    // Turns the wanted offset onto the axis of `lookRotation` (whichever of its two directions
    // is nearer) and answers the turn, at most 90 degrees either way.
    Quaternion RotateAround(const Quaternion& lookRotation);

    // The object followed; null before the first Track or once it is gone.
    const Transform* Tracked() const { return _tracking.Get(); }

    Vector3 RelativeCameraPosition() const { return _relCameraPos; }
    Vector3 RelativeCameraPositionDamped() const { return _relCameraPosDamp; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr Vector3 LookAbove{0, 1, 0};

    Ref<Camera> _camera;
    Vector3 _initialPosition;
    Quaternion _initialRotation;
    Ref<Transform> _tracking;
    Vector3 _relCameraPos;
    Vector3 _relCameraPosDamp;
    Vector3 _newPos;
};

}  // namespace mm::game
