#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

// The pieces that physics tests and benchmarks build their worlds of.
namespace mm::test {

// A root object at `position` with a box collider of `size`, solid or a trigger.
inline SceneObject& AddBox(const std::string& name, const Vector3& position, const Vector3& size,
                           bool trigger = false) {
    auto& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

// A rigid body without gravity on `object`.
inline Rigidbody& AddWeightlessBody(SceneObject& object, bool kinematic) {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetIsKinematic(kinematic);
    body.SetUseGravity(false);
    return body;
}

// A sphere of radius 0.5 on a rigid body without gravity.
inline Rigidbody& AddBall(const std::string& name, const Vector3& position, bool kinematic) {
    auto& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<SphereCollider>();
    return AddWeightlessBody(object, kinematic);
}

}  // namespace mm::test
