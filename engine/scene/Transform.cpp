/*
 * Stores a local pose and derives the world pose on demand. Setters mark the subtree dirty, and
 * world getters recompute through the dirty ancestors into mutable caches. World-space setters
 * convert their input to the parent's space and go through the local setters. The hierarchy itself
 * lives in the owning scene object, so reparenting detaches that object and attaches it elsewhere.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// A zero divisor yields 0 on that axis instead of infinity or NaN: (4, 6, 5) by (2, 0, 1) gives
// (2, 0, 5).
Vector3 DivideSafely(const Vector3& value, const Vector3& divisor) {
    auto divide = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

}  // namespace

const std::string& Transform::Name() const {
    return _owner->Name();
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = rotation;
    MarkWorldDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return _worldPosition;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return _lossyScale;
}

// The reference points at the cache, so a later update changes what it shows; copy the matrix to
// keep a pose.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

// Updating first counts a pending change. Several changes with no world read between them raise
// the version by one.
std::uint64_t Transform::WorldVersion() const {
    UpdateWorld();
    return _worldVersion;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

// World rotation is parent * local, so local is inverse(parent) * world; the factors cannot be
// swapped.
void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation
                                       : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

// The inverse of a rotation and a scale rather than of the matrix: exact for the poses scenes
// use (no shear) and cheaper.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    UpdateWorld();
    // Undoes the pose in reverse order: translation, rotation, then scale. With the object
    // unrotated at x = 10 and scale 2, world x = 14 becomes local x = 2.
    return DivideSafely(Quaternion::Inverse(_worldRotation) * (point - _worldPosition),
                        _lossyScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

// A Self translation is rotated but not scaled, so a length of 1 moves the object one world unit
// even under a scaled parent.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(Position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    SetRotation(Quaternion::LookRotation(worldPosition - Position(), worldUp));
}

Transform* Transform::Parent() const {
    SceneObject* parent = _owner->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent also ends here for an object that has none, so a root is not detached and
    // added again.
    if (parent == Parent()) {
        return;
    }
    // IsChildOf counts the transform itself, so this catches self-parenting too. A cycle would
    // make the walks up through Parent endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::logic_error(
            "Transform::SetParent: an object cannot become a child of itself "
            "or of its own descendant");
    }
    Scene* scene = _owner->GetScene();
    // Only a child inside a detached tree gets this far, and there is no scene that could take it
    // as a root.
    if (parent == nullptr && scene == nullptr) {
        throw std::logic_error(
            "Transform::SetParent: an object outside every scene needs a parent");
    }
    // The world pose must be read before Detach, while the old parents still contribute to it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // `owned` keeps the object, and with it this transform, alive until the new parent or the
    // scene takes it over.
    auto owned = _owner->Detach();
    if (worldPositionStays) {
        if (parent != nullptr) {
            _localPosition = parent->InverseTransformPoint(position);
            _localRotation = Quaternion::Inverse(parent->Rotation()) * rotation;
            // World scale 6 under a parent of scale 2 becomes local 3; an axis the parent scales
            // to 0 becomes 0.
            _localScale = DivideSafely(scale, parent->LossyScale());
        } else {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    if (parent != nullptr) {
        parent->_owner->AddChild(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
}

int Transform::ChildCount() const {
    return _owner->ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return _owner->GetChild(index).GetTransform();
}

// Follows the first child with a matching name at each level and never backtracks: with two
// children named "A", "A/B" searches only the first. An empty path returns this transform, and
// "A/" finds the same child as "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (int i = 0; i < current->ChildCount() && next == nullptr; ++i) {
            if (current->GetChild(i).Name() == name) {
                next = &current->GetChild(i);
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, because the walk starts here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() const {
    const Transform* root = this;
    while (const Transform* parent = root->Parent()) {
        root = parent;
    }
    return const_cast<Transform&>(*root);
}

// Dirty implies every descendant is dirty, so an already dirty transform has nothing to pass on.
void Transform::MarkWorldDirty() {
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    for (int i = 0; i < ChildCount(); ++i) {
        GetChild(i).MarkWorldDirty();
    }
}

void Transform::UpdateWorld() const {
    if (!_worldDirty) {
        return;
    }
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (const Transform* parent = Parent()) {
        // Updating the parent first also keeps every ancestor of a clean transform clean, which
        // the early return in MarkWorldDirty relies on.
        parent->UpdateWorld();
        _localToWorld = parent->_localToWorld * local;
        // With an unrotated parent at x = 10 and scale 2, local x = 2 lands at 10 + 2 * 2 = 14.
        _worldPosition = parent->_localToWorld.MultiplyPoint3x4(_localPosition);
        _worldRotation = parent->_worldRotation * _localRotation;
        // Multiplies axis by axis and ignores rotations between the levels, hence only
        // approximate.
        _lossyScale = Vector3::Scale(parent->_lossyScale, _localScale);
    } else {
        _localToWorld = local;
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
    ++_worldVersion;
}

}  // namespace mm
