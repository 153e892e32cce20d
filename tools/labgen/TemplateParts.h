#pragma once

#include <string>

#include "engine/core/Vector3.h"
#include "tools/labgen/Json.h"

namespace mm::tools {

// Component and transform entries shared by the generated templates.
class TemplateParts {
public:
    // The mouse's collision group (its collider is in it alone): every trigger of a run is
    // there for the mouse, so it meets nothing else.
    static constexpr int MouseGroup = 2;

    static Json Transform(const Vector3& position, const Vector3& rotation = Vector3::zero(),
                          const Vector3& scale = Vector3::one());
    static Json MeshFilter(const std::string& mesh) {
        return {{"type", "MeshFilter"}, {"mesh", mesh}};
    }
    static Json MeshRenderer(const std::string& material) {
        return {{"type", "MeshRenderer"}, {"materials", {material}}};
    }
    static Json KinematicBody() {
        return {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}};
    }
    static Json BoxCollider(const Vector3& centre, const Vector3& size, bool trigger = false);
    static Json SphereCollider(const Vector3& centre, float radius, bool trigger = false);
    // Along the local y axis.
    static Json CapsuleCollider(const Vector3& centre, float radius, float height);
    static Json Component(const std::string& type) { return {{"type", type}}; }
};

}  // namespace mm::tools
