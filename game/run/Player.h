#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/effects/PositionOscillator.h"
#include "game/helpers/ActionTimer.h"
#include "game/run/BodyLean.h"

namespace mm {
class Animator;
class Collision;
class Rigidbody;
}  // namespace mm

namespace mm::game {

class BlinkingBase;
class LabyrinthBox;
class LabyrinthObjectPath;
class SimpleRotate;

// The mouse. It runs by itself along the negative z axis of its rotation, as fast as its
// running animation carries it; it turns by the swipe input, is steered along the steering path
// of a wall it runs into, jumps, shakes while dizzy and shows a shield while invincible.
//
// The animation's root motion is turned into the body's velocity (rather than a teleport), so
// that walls stop the mouse cleanly and obstacle contacts carry the speed of the impact.
class Player final : public Component {
public:
    static constexpr float BaseSpeedLimit = 3.5f;
    static constexpr float OmegaX = 600.0f;
    static constexpr float AmplitudeX = 0.25f;
    static constexpr float OmegaZ = 300.0f;
    static constexpr float AmplitudeZ = 0.1923077f;

    float lockedTurnSmoothing = 16.5f;
    float turnSmoothing = 1.65f;
    float speedDampTime = 1.2f;
    // Speed and turning in the physics step; otherwise once per frame.
    bool Fixed = true;

    // The target running speed, from the milestone.
    float Speed = 0.0f;
    // The base heading, turned by the run at containers of another orientation.
    Quaternion Rotation = Quaternion::identity();

    // Throws std::logic_error before the mouse was created in a scene.
    ActionTimer& Invincible() const;
    bool IsInvincible() const { return Invincible().Active(); }
    bool IsDizzy() const { return _isDizzy; }

    void Activate();
    void Deactivate();
    // Back to the start: not dizzy, not invincible, at the start position with the identity
    // heading and no speed, unlocked. The damped heading keeps its value and swings back.
    void ResetPlayer();
    void SetDizzy(bool activate);

    // A contact of the mouse with a box: locks the mouse to the steering path of the wall it
    // runs into.
    void LockToPath(LabyrinthBox& box, const Collision& collision);
    bool IsLockedToPath() const;
    bool IsLockedRotation(float horizontal) const;
    void UnlockRotation();

    float PlayerBaseSpeed() const { return _playerBaseSpeed; }
    float HorizontalDamp() const { return _horizontalDamp; }
    Vector3 LastTargetDirection() const { return _lastTargetDirection; }
    Quaternion RotationDamp() const { return _rotationDamp; }
    bool HitRightWall() const { return _hitRightWall; }
    bool HitLeftWall() const { return _hitLeftWall; }
    float LocalExtentOnZ() const { return _localExtentOnZ; }
    // The visible body's answer to the swipe, ahead of the heading.
    const BodyLean& Lean() const { return _lean; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr float TiltRate = 10.0f;
    static constexpr float TiltRateOnReverse = 3.4f;
    static constexpr float ArmatureRestDistance = 0.0001f;
    static constexpr float JumpReleaseFrom = 0.26f;
    static constexpr float JumpShortenBefore = 0.4f;
    static constexpr float JumpEndOffset = 0.8f;
    static constexpr float JumpEndFade = 0.1f;

    void setSpeed(float dt);
    float dampHorizontal(float h, float dt);
    void setRotation(float h, float dt);
    void setPosition(float dt);
    void setJump();
    // Moves the body as the running animation carried it in the last physics step.
    void driveBody(float dt);
    bool followsLock(float t) const;
    LabyrinthObjectPath* lockedPath() const;
    void clearLock();
    void OnInvincible(bool active);
    void OnInvincibleProgress(int secondsLeft);

    Ref<Animator> _anim;
    Ref<Rigidbody> _rigidbody;
    Ref<SceneObject> _armature;
    Ref<SimpleRotate> _dizzyParticles;
    Ref<BlinkingBase> _shieldParticles;
    std::unique_ptr<ActionTimer> _invincible;
    PositionOscillator _positionOscillator{OmegaX, AmplitudeX, 0, 0, OmegaZ, AmplitudeZ};
    Vector3 _initialPlayerPosition;
    Vector3 _initialArmatureLocalPosition;
    Quaternion _initialArmatureLocalRotation;
    BodyLean _lean;
    float _localExtentOnZ = 0.0f;
    bool _isDizzy = false;
    bool _isJumping = false;
    float _playerBaseSpeed = 0.0f;

    // Guards the path lock between the collision callback and the turning step.
    mutable std::mutex _lockHitLabyrinthPath;
    // The path lives in its box: it is only used while the box does.
    Ref<LabyrinthBox> _lockBox;
    LabyrinthObjectPath* _lockPath = nullptr;
    bool _hitLeftWall = false;
    bool _hitRightWall = false;

    Vector3 _lastTargetDirection;
    Quaternion _rotationDamp = Quaternion::identity();
    float _horizontalDamp = 0.0f;
    bool _oldGetJump = false;
};

}  // namespace mm::game
