#pragma once

#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace mm {

class SceneObject;
class Transform;

// A stored scene-object tree that can be instantiated by name.
class ObjectTemplate {
public:
    virtual ~ObjectTemplate() = default;

    virtual const std::string& Name() const = 0;
    // A new detached copy of the tree; no hooks have run on it.
    [[nodiscard]] virtual std::unique_ptr<SceneObject> Build() const = 0;
};

// A new copy of the template at a world pose, at the root of the active scene or under
// `parent`. Its creation and enable hooks have all run when this returns.
SceneObject& Instantiate(const ObjectTemplate& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent = nullptr);
// A new copy with the template's own local pose.
SceneObject& Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

}  // namespace mm
