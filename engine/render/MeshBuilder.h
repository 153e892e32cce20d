#pragma once

#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace mm {

// Merges meshes, each placed by its own matrix, into one mesh (labyrinth walls, generated
// props): positions and normals are transformed, uvs and colours kept.
class MeshBuilder {
public:
    MeshBuilder& Add(const Mesh& part, const Matrix4x4& placement);
    [[nodiscard]] Mesh Build(std::string name) const;

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
};

}  // namespace mm
