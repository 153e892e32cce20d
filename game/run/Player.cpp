/*
 * Runs the mouse: speed and heading are worked out first, then the animation's motion is turned
 * into body velocity, while jump and lean follow in LateUpdate. A wall contact stores a path lock
 * that the turning step follows until the swipe points away, the path yields no waypoint or the
 * box is gone. The lock's fields are shared with the collision callback and are changed under one
 * mutex. Awake has to find the parts and record the starting pose before anything else here can
 * work.
 */
#include "game/run/Player.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/effects/AnimationNames.h"
#include "game/effects/BlinkingBase.h"
#include "game/effects/SimpleRotate.h"
#include "game/helpers/ApplicationError.h"
#include "game/helpers/ComponentHelper.h"
#include "game/helpers/Utility.h"
#include "game/input/InputListener.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthObjectPath.h"
#include "game/labyrinth/PathSegment.h"

namespace mm::game {

namespace {

// The mouse runs along its negative z axis, so positive z lies behind it. Target directions in
// this class point backward in the same way, ready for LookRotation.
constexpr Vector3 Backward{0, 0, 1};
constexpr int BaseLayer = 0;
constexpr int ShieldBlinkBelowSeconds = 4;

template <class T>
Ref<T> Require(const Component& owner, T* part, const char* what) {
    if (part == nullptr) {
        throw ApplicationError(owner.GetSceneObject().Name() + " has no " + what);
    }
    return Ref<T>(part);
}

float Sign(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

}  // namespace

ActionTimer& Player::Invincible() const {
    // The timer is made last in Awake, so this also throws when Awake stopped early at a missing
    // part.
    if (!_invincible) {
        throw std::logic_error(
            "Player::Invincible: the mouse has not been created in a scene yet (it is made in "
            "Awake)");
    }
    return *_invincible;
}

void Player::Awake() {
    _anim = Require(*this, GetComponent<Animator>(), "Animator");
    _rigidbody = Require(*this, GetComponent<Rigidbody>(), "Rigidbody");
    Transform* armature = GetTransform().Find("Armature");
    _armature = Require(*this, armature ? &armature->GetSceneObject() : nullptr,
                        "child named \"Armature\"");
    _dizzyParticles = Require(*this, GetComponentInChildren<SimpleRotate>(true), "dizzy effect");
    _shieldParticles =
        Require(*this, GetComponentInChildren<BlinkingBase>(true), "blinking shield effect");
    // The body follows the root motion through its velocity, in the physics step.
    _anim->SetApplyRootMotion(false);
    _anim->SetUpdateMode(UpdateMode::AnimatePhysics);
    // Taken before anything moves the mouse: ResetPlayer returns to this position, and shake and
    // lean are offsets from this armature pose.
    _initialPlayerPosition = GetTransform().Position();
    _initialArmatureLocalPosition = _armature->GetTransform().LocalPosition();
    _initialArmatureLocalRotation = _armature->GetTransform().LocalRotation();
    _localExtentOnZ = ComponentHelper::GetLocalExtentOnZ(GetSceneObject());
    _invincible = std::make_unique<ActionTimer>(
        *this, [this](bool active) { OnInvincible(active); },
        [this](int secondsLeft) { OnInvincibleProgress(secondsLeft); });
}

void Player::OnInvincible(bool active) {
    if (BlinkingBase* shield = _shieldParticles.Get()) {
        shield->GetSceneObject().SetActive(active);
    }
}

void Player::OnInvincibleProgress(int secondsLeft) {
    if (BlinkingBase* shield = _shieldParticles.Get()) {
        // The whole seconds decide: 4 left is still steady, 3 left blinks.
        shield->Activate(secondsLeft < ShieldBlinkBelowSeconds);
    }
}

void Player::Activate() {
    if (!GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(true);
    }
}

void Player::Deactivate() {
    if (GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(false);
    }
}

void Player::ResetPlayer() {
    SetDizzy(false);
    Invincible().Reset();
    GetTransform().SetPositionAndRotation(_initialPlayerPosition, Quaternion::identity());
    _rigidbody->SetVelocity(Vector3::zero());
    // Lets setSpeed build up from standstill again, and also leaves its fast branch, which nothing
    // else does.
    _playerBaseSpeed = 0;
    Rotation = Quaternion::identity();
    _lastTargetDirection = Vector3::zero();
    _lean.Reset();
    _armature->GetTransform().SetLocalRotation(_initialArmatureLocalRotation);
    {
        // clearLock expects the mutex to be held. UnlockRotation takes it itself and must not be
        // called from inside this block, because std::mutex is not recursive.
        const std::lock_guard lock(_lockHitLabyrinthPath);
        clearLock();
    }
    _anim->Rebind();
}

void Player::SetDizzy(bool activate) {
    // A repeated call with the same state changes nothing, so being hit again while dizzy does not
    // restart the shake.
    if (_isDizzy == activate) {
        return;
    }
    _isDizzy = activate;
    _dizzyParticles->GetSceneObject().SetActive(activate);
    if (activate) {
        _positionOscillator.Reset();
    }
}

void Player::FixedUpdate() {
    const float dt = Time::DeltaTime();
    if (Fixed) {
        setSpeed(dt);
        setRotation(InputListener::GetHorizontal(), dt);
    }
    // These two stay in the physics step whatever Fixed says, because driveBody turns the motion
    // of one physics step into a velocity.
    setPosition(dt);
    driveBody(dt);
}

void Player::LateUpdate() {
    if (!Fixed) {
        const float dt = Time::DeltaTime();
        setSpeed(dt);
        setRotation(InputListener::GetHorizontal(), dt);
    }
    setJump();
    // Built from the initial rotation each frame, so the lean does not add up over time.
    _armature->GetTransform().SetLocalRotation(
        _initialArmatureLocalRotation *
        _lean.Step(InputListener::GetHorizontal(), Time::DeltaTime()));
}

void Player::OnDisable() {
    if (SceneObject* armature = _armature.Get()) {
        armature->GetTransform().SetLocalPosition(_initialArmatureLocalPosition);
        armature->GetTransform().SetLocalRotation(_initialArmatureLocalRotation);
        _lean.Reset();
    }
    if (Animator* anim = _anim.Get()) {
        anim->Rebind();
    }
}

void Player::setSpeed(float dt) {
    Animator& anim = *_anim;
    // Up to 3.5 the base speed eases toward Speed and picks the running animation; during a jump
    // playback slows with it, 1.75 giving half speed. Once past 3.5 the base speed is left alone
    // and playback takes over: a Speed of 7 heads for a rate of 2.
    if (_playerBaseSpeed <= BaseSpeedLimit) {
        _playerBaseSpeed = Mathf::Lerp(_playerBaseSpeed, Speed, speedDampTime * dt);
        anim.SetFloat(AnimationNames::Speed, _playerBaseSpeed);
        anim.SetSpeed(_isJumping ? _playerBaseSpeed / BaseSpeedLimit : 1.0f);
        return;
    }
    anim.SetSpeed(Mathf::Lerp(anim.Speed(), Speed / BaseSpeedLimit, speedDampTime * dt));
    if (anim.GetFloat(AnimationNames::Speed) <= BaseSpeedLimit) {
        anim.SetFloat(AnimationNames::Speed, BaseSpeedLimit);
    }
}

float Player::dampHorizontal(float h, float dt) {
    if (h == 0) {
        _horizontalDamp = 0;
        return 0;
    }
    // Only the sign of the swipe counts. After a pause or a reversal the stored sign differs, so
    // the first step is gentler: at 0.02 s it gives 0.068, the following ones 0.2.
    const float rate = Sign(h) != Sign(_horizontalDamp) ? TiltRateOnReverse : TiltRate;
    _horizontalDamp = rate * dt * Sign(h);
    return _horizontalDamp;
}

bool Player::followsLock(float t) const {
    // No swipe (0) keeps either lock. Without a wall flag the answer is false, which ends the
    // lock.
    return (_hitRightWall && t >= 0) || (_hitLeftWall && t <= 0);
}

LabyrinthObjectPath* Player::lockedPath() const {
    // The raw path pointer is handed out only while the box exists. Callers hold the mutex.
    return _lockBox ? _lockPath : nullptr;
}

void Player::clearLock() {
    _lockBox = {};
    _lockPath = nullptr;
    _hitLeftWall = false;
    _hitRightWall = false;
}

void Player::setRotation(float h, float dt) {
    const float t = dampHorizontal(h, dt);
    float rate = turnSmoothing;
    Rigidbody& body = *_rigidbody;
    {
        const std::lock_guard lock(_lockHitLabyrinthPath);
        if (LabyrinthObjectPath* path = lockedPath()) {
            rate = lockedTurnSmoothing;
            if (!followsLock(t)) {
                // Swiping away from the wall ends the lock. This step still uses the previous
                // target direction and the quick locked rate; free steering begins with the next
                // one.
                clearLock();
            } else if (auto waypoint = path->GetWaypoint(body, _localExtentOnZ, true)) {
                // From the waypoint back to the body: with the body at z 0 and the waypoint at z
                // -2 this is (0, 0, 2), which makes the mouse run toward negative z.
                _lastTargetDirection = body.Position() - *waypoint;
            } else {
                clearLock();
            }
        } else {
            // Also drops the wall flags left over when the box has gone.
            clearLock();
            _rotationDamp = Quaternion::Lerp(_rotationDamp, Rotation, dt);
            // The swipe is an offset from the damped base heading, not a growing turn: t = 0.2
            // aims about 11 degrees to the side however long it is held.
            _lastTargetDirection = _rotationDamp * Vector3(t, 0, 1);
        }
    }
    body.MoveRotation(Quaternion::Lerp(body.Rotation(),
                                       Quaternion::LookRotation(_lastTargetDirection), rate * dt));
}

void Player::setPosition(float dt) {
    Transform& armature = _armature->GetTransform();
    if (_isDizzy) {
        // Only the armature shakes, never the body, so physics is unaffected. In a jump the offset
        // stays as it was.
        if (!_isJumping) {
            const Vector3 shake = _positionOscillator.NextResponse();
            armature.SetLocalPosition(_initialArmatureLocalPosition +
                                      GetTransform().Rotation() * shake);
        }
        return;
    }
    // After dizziness the armature eases back to rest; the small threshold ends the writes once it
    // is there.
    if (Vector3::Distance(armature.LocalPosition(), _initialArmatureLocalPosition) >
        ArmatureRestDistance) {
        armature.SetLocalPosition(Vector3::Lerp(armature.LocalPosition(),
                                                _initialArmatureLocalPosition,
                                                Mathf::Clamp01(turnSmoothing * dt)));
    }
}

void Player::driveBody(float dt) {
    Rigidbody& body = *_rigidbody;
    const Vector3 motion = _anim->DeltaPosition();
    // Moving 0.07 in a 0.02 s step gives 3.5 units per second. dt must not be zero.
    Vector3 velocity = body.Rotation() * motion / dt;
    // Without vertical motion in the animation the body keeps its own vertical speed, so that it
    // can still fall.
    if (motion.y == 0) {
        velocity.y = body.Velocity().y;
    } else if (const PhysicsSystem* physics = PhysicsSystem::Find(); physics && body.UseGravity()) {
        // The step adds gravity to the velocity before it moves the body: take it out again.
        velocity.y -= physics->Gravity().y * dt;
    }
    body.SetVelocity(velocity);
}

void Player::setJump() {
    Animator& anim = *_anim;
    const AnimatorStateInfo current = anim.GetCurrentAnimatorStateInfo(BaseLayer);
    const AnimatorStateInfo next = anim.GetNextAnimatorStateInfo(BaseLayer);
    _isJumping = AnimationNames::IsJumpStart(current) || AnimationNames::IsJumpEnd(current);
    const bool jump = InputListener::GetJump();
    // The animator gets the previously accepted input, so a press reaches it one frame later. A
    // release is accepted only in the other branch; until then _oldGetJump stays true and the
    // release is tried again each frame.
    if (!_oldGetJump || jump) {
        anim.SetBool(AnimationNames::Jump, _oldGetJump);
    } else {
        if (AnimationNames::IsJumpStart(next)) {
            return;
        }
        // Drops completed loops: 2.3 becomes 0.3. Before 0.26 the release has to wait.
        const float x = std::fmod(current.NormalizedTime, 1.0f);
        if (x < JumpReleaseFrom) {
            return;
        }
        // An early release cuts the jump short by fading into its end: at x = 0.3 the end state
        // starts at 0.5. From 0.4 on the jump plays out.
        if (x < JumpShortenBefore && AnimationNames::IsJumpStart(current)) {
            anim.CrossFade(AnimationNames::JumpEnd, JumpEndFade, BaseLayer, JumpEndOffset - x);
        }
    }
    _oldGetJump = jump;
}

void Player::LockToPath(LabyrinthBox& box, const Collision& collision) {
    // A box's floor and walls move with one body, so the mouse resting on the floor gives
    // contacts of the floor too: take the first contact with a wall of a steering path.
    const ContactPoint* wall = nullptr;
    PathSegment* segment = nullptr;
    for (const ContactPoint& contact : collision.Contacts()) {
        if (contact.ThisCollider != nullptr) {
            segment = box.GetSegment(*contact.ThisCollider);
        }
        if (segment != nullptr) {
            wall = &contact;
            break;
        }
    }
    const std::lock_guard lock(_lockHitLabyrinthPath);
    // An existing lock wins over a new contact, so touching a second wall does not redirect the
    // mouse.
    if (wall == nullptr || lockedPath() != nullptr) {
        return;
    }
    const ContactPoint& contact = *wall;
    const Rigidbody& body = *_rigidbody;
    const Quaternion bodyRotation = body.Rotation();
    const Vector3 facing = bodyRotation * Vector3(0, 0, -1);
    // The normal must point roughly the way the mouse runs, which rules out walls behind it.
    if (Vector3::Angle(contact.Normal, facing) > 90) {
        return;
    }
    // Turning the normal by 90 degrees toward the heading gives the direction along the wall. With
    // heading 0 and a normal at yaw 120, r is at yaw 30 and the lock is taken; a head-on wall at
    // 180 gives 90 and is refused below.
    const Quaternion r =
        Quaternion::RotateTowards(Quaternion::LookRotation(contact.Normal), bodyRotation, 90);
    // Against the body's heading rather than the identity: the same at the identity heading,
    // and the mouse is also led round the corners of stretches whose heading is turned.
    if (Quaternion::Angle(r, bodyRotation) > 45) {
        return;
    }
    segment->LockToPath(body);
    _lockBox = Ref<LabyrinthBox>(&box);
    _lockPath = segment->Path();
    const float d = Utility::AngleDiffOnXZ(r, bodyRotation);
    // A difference of exactly 0 sets neither flag, so the next turning step releases the lock.
    _hitRightWall = d > 0;
    _hitLeftWall = d < 0;
    _lastTargetDirection = r * Backward;
}

bool Player::IsLockedToPath() const {
    const std::lock_guard lock(_lockHitLabyrinthPath);
    return lockedPath() != nullptr;
}

bool Player::IsLockedRotation(float horizontal) const {
    const std::lock_guard lock(_lockHitLabyrinthPath);
    return lockedPath() != nullptr && followsLock(horizontal);
}

void Player::UnlockRotation() {
    const std::lock_guard lock(_lockHitLabyrinthPath);
    clearLock();
}

}  // namespace mm::game
