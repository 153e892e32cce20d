#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"

namespace mm {

class SceneObject;

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent, with the world pose
// derived from the parents and cached until something above changes.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}

    SceneObject& GetSceneObject() const { return *_owner; }
    const std::string& Name() const override;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees));
    }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    // Approximate world scale: the product of the local scales up the tree.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }

    const Matrix4x4& LocalToWorldMatrix() const;
    // Changes whenever the world pose does (this object's or one above it moved), so that what
    // is derived from the pose can be kept until then.
    std::uint64_t WorldVersion() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    Transform* Parent() const;
    // Moves the object under `parent` (null: to the root of the parent's scene). With
    // `worldPositionStays` the world pose is kept, otherwise the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    // A descendant by a path of names separated by '/' ("Armature/Head"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root() const;

private:
    friend class SceneObject;

    void MarkWorldDirty();
    void UpdateWorld() const;

    SceneObject* _owner;
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();

    mutable bool _worldDirty = true;
    mutable std::uint64_t _worldVersion = 0;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _lossyScale;
    mutable Matrix4x4 _localToWorld;
};

}  // namespace mm
