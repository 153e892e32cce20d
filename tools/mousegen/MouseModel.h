#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "tools/mousegen/GeneratedFile.h"

namespace mm::tools {

// The mouse's body: meshes merged from primitives, its materials and its object tree, with a
// collider sized by the merged body. The mouse faces -z with its feet on y = 0; the moving
// parts are objects of their own below "Armature", pivoted where they join, so that the
// animation clips can swing them.
class MouseModel {
public:
    struct Part {
        std::string Primitive;
        Vector3 Position;
        Vector3 Rotation;  // Euler degrees
        Vector3 Scale;
    };

    struct Node {
        std::string Name;
        Vector3 Position;
        Vector3 Rotation;  // Euler degrees
        Vector3 Scale = Vector3::one();
        std::string Mesh;      // asset name, "" for none
        std::string Material;  // asset name, "" for none
        bool Active = true;
        bool Solid = false;  // part of the body that the collider wraps
        std::vector<nlohmann::ordered_json> Components;
        std::vector<Node> Children;
    };

    MouseModel();

    const std::map<std::string, std::vector<Part>>& Meshes() const { return _meshes; }
    // The box around the solid parts in the mouse's own frame.
    const Bounds& BodyBounds() const { return _bodyBounds; }
    const Node& Root() const { return _root; }

    std::vector<GeneratedFile> Files() const;

private:
    void AddMeshes();
    void AddMaterials();
    Node MakeArmature() const;
    Node MakeHead() const;
    Node MakeLeg(const std::string& name, const Vector3& at, bool front) const;
    Node MakeTail() const;
    Node MakeDizzy() const;
    Node MakeShield() const;
    Bounds MeasureSolidParts() const;
    nlohmann::ordered_json RootComponents() const;

    std::map<std::string, std::vector<Part>> _meshes;
    std::map<std::string, nlohmann::ordered_json> _materials;
    Bounds _bodyBounds;
    Node _root;
};

}  // namespace mm::tools
