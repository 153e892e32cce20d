/*
 * Plays a fall with a stand-alone copy of the mouse's body. The controller's OnSnap starts it:
 * fall records where the mouse stands, builds the copy the first time and shows it. LateUpdate
 * then advances the elapsed time and pose turns it into a position and rotation, until the mouse's
 * object is active again and the copy is hidden. The copy is kept and reused for later falls.
 */
#include "game/run/DizzyFall.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/SimpleRotate.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// Quaternion::Euler takes degrees but std::sin takes radians.
constexpr float DegreesToRadians = 0.017453292f;

// The drawn parts of `original` and everything below it, under `parent`; the dizzy stars, left
// off in the mouse until it is dizzy, are shown and turn.
void CopyDrawn(const Transform& original, Transform& parent) {
    const SceneObject& from = original.GetSceneObject();
    SceneObject& made = SceneObject::Create(from.Name(), &parent);
    Transform& transform = made.GetTransform();
    transform.SetLocalPositionAndRotation(original.LocalPosition(), original.LocalRotation());
    transform.SetLocalScale(original.LocalScale());
    const auto* filter = from.GetComponent<MeshFilter>();
    const auto* renderer = from.GetComponent<MeshRenderer>();
    // Mesh and materials are shared with the original. Nothing but drawing and turning is carried
    // over, so the copy neither collides nor plays.
    if (filter != nullptr && renderer != nullptr) {
        made.AddComponent<MeshFilter>().SetSharedMesh(filter->SharedMesh());
        made.AddComponent<MeshRenderer>().SetSharedMaterials(renderer->SharedMaterials());
    }
    if (from.GetComponent<SimpleRotate>() != nullptr) {
        made.AddComponent<SimpleRotate>();
    }
    for (int i = 0; i < original.ChildCount(); ++i) {
        CopyDrawn(original.GetChild(i), transform);
    }
}

}  // namespace

// Without a controller above it the component stays idle: no fall starts, and LateUpdate finds no
// copy.
void DizzyFall::Start() {
    auto* run = GetComponentInParent<RunController>();
    if (run == nullptr) {
        return;
    }
    _run = Ref<RunController>(run);
    _onSnap = run->OnSnap.AddListener([this] { fall(); });
}

// The listener captures this, so it has to be removed before the component goes. The controller
// may be gone already or may never have been found.
void DizzyFall::OnDestroy() {
    if (RunController* run = _run.Get()) {
        run->OnSnap.RemoveListener(_onSnap);
    }
}

void DizzyFall::fall() {
    const Transform& mouse = _run->GetPlayer().GetTransform();
    _at = mouse.Position();
    _standing = mouse.Rotation();
    _elapsed = 0.0f;
    if (!_fallen) {
        _fallen = Ref<SceneObject>(&copyBody());
    }
    _fallen->SetActive(true);
    // Poses at once, so a reused copy does not show up lying where the last fall ended.
    pose();
}

SceneObject& DizzyFall::copyBody() {
    SceneObject& copy = SceneObject::Create("Fallen Mouse", &GetTransform());
    // The armature keeps its local placement, so the copy's root stands in for the mouse's root
    // and can take its position and rotation directly. Without an armature the copy is an empty
    // object.
    const Transform* armature = _run->GetPlayer().GetTransform().Find("Armature");
    if (armature != nullptr) {
        CopyDrawn(*armature, copy.GetTransform());
    }
    return copy;
}

void DizzyFall::LateUpdate() {
    SceneObject* fallen = _fallen.Get();
    if (fallen == nullptr || !fallen->ActiveSelf()) {
        return;
    }
    if (_run && _run->GetPlayer().GetSceneObject().ActiveSelf()) {
        fallen->SetActive(false);
        return;
    }
    // Capped at FallSeconds, so Progress stops at 1 and the body stays on its side.
    _elapsed = std::min(FallSeconds, _elapsed + Time::UnscaledDeltaTime());
    pose();
}

// Eases into the fall as a body tipping over does, rolling about the line of its feet.
void DizzyFall::pose() {
    const float t = Progress();
    // Squaring makes the start slow: halfway through the time the angle is 90 * 0.25 = 22.5
    // degrees and the lift about 0.057; at the end they are 90 degrees and 0.15.
    const float angle = FallDegrees * t * t;
    const Vector3 up = Vector3::up() * (Lift * std::sin(angle * DegreesToRadians));
    // The roll is multiplied on the right, so it turns about the mouse's own z axis whichever way
    // it was facing.
    _fallen->GetTransform().SetPositionAndRotation(
        _at + up, _standing * Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace mm::game
