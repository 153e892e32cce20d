/*
 * Builds a detached copy of a template, poses it if asked, then attaches it under the parent or at
 * the active scene's root, where its hooks can run.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

SceneObject& Attach(std::unique_ptr<SceneObject> object, Transform* parent) {
    if (parent != nullptr) {
        return parent->GetSceneObject().AddChild(std::move(object));
    }
    return SceneManager::Current().ActiveScene().AddRoot(std::move(object));
}

}  // namespace

SceneObject& Instantiate(const ObjectTemplate& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent) {
    auto object = original.Build();
    // The local pose is set before attaching so that the hooks see the final world pose.
    Transform& transform = object->GetTransform();
    if (parent != nullptr) {
        // Turns the world pose into the parent's space: with the parent turned 90 degrees and 120
        // wanted about the same axis, the local rotation is 30.
        transform.SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                              Quaternion::Inverse(parent->Rotation()) * rotation);
    } else {
        transform.SetLocalPositionAndRotation(position, rotation);
    }
    // Comes last, since attaching gives the tree away and activates it.
    return Attach(std::move(object), parent);
}

SceneObject& Instantiate(const ObjectTemplate& original, Transform* parent) {
    return Attach(original.Build(), parent);
}

}  // namespace mm
