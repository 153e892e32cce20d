/*
 * Follows a target at a fixed offset, smoothed twice: the offset eases toward its wanted value,
 * then the camera eases toward the resulting point. Track sets the offset and RotateAround turns
 * it, while FixedUpdate does the moving.
 */
#include "game/run/RunCamera.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/helpers/Utility.h"

namespace mm::game {

void RunCamera::Awake() {
    _camera = Ref<Camera>(GetComponent<Camera>());
    _initialPosition = GetTransform().Position();
    _initialRotation = GetTransform().Rotation();
}

void RunCamera::Track(const Component& target, bool reset) {
    if (reset) {
        // Comes before the offset is measured, so that it is taken from the starting pose.
        Reset();
    }
    Transform& followed = target.GetTransform();
    _tracking = Ref<Transform>(&followed);
    _relCameraPos = GetTransform().Position() - followed.Position();
    _relCameraPosDamp = _relCameraPos;
}

void RunCamera::Reset() {
    GetTransform().SetPositionAndRotation(_initialPosition, _initialRotation);
}

Quaternion RunCamera::RotateAround(const Quaternion& lookRotation) {
    float a = Utility::AngleDiffOnXZ(lookRotation, Quaternion::LookRotation(_relCameraPos));
    // Folds the angle into -90 to 90, so opposite directions count as one line: 170 becomes -10,
    // and the offset turns by 10 rather than by 170.
    if (a > 90) {
        a -= 180;
    } else if (a < -90) {
        a += 180;
    }
    const Quaternion turn = Quaternion::Euler(0, -a, 0);
    _relCameraPos = turn * _relCameraPos;
    return turn;
}

void RunCamera::FixedUpdate() {
    const Transform* followed = _tracking.Get();
    if (followed == nullptr) {
        return;
    }
    const float dt = Time::DeltaTime();
    Transform& self = GetTransform();
    _relCameraPosDamp = Vector3::Lerp(_relCameraPosDamp, _relCameraPos, Mathf::Clamp01(dt));
    _newPos = followed->Position() + _relCameraPosDamp;
    self.SetPosition(Vector3::Lerp(self.Position(), _newPos, Mathf::Clamp01(PositionSmooth * dt)));
    // Uses the position just set, so the view aims from where the camera now stands.
    const Quaternion look =
        Quaternion::LookRotation(followed->Position() - self.Position() + LookAbove);
    self.SetRotation(Quaternion::Lerp(self.Rotation(), look, RotationSmooth * dt));
}

}  // namespace mm::game
