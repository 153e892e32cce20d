/*
 * Checks and stores triangle data, and derives from it what the caller left out. SetData makes all
 * its checks before it touches a member, so a throw leaves the old mesh intact; it then fills in
 * defaults and calls the two Recalculate methods.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace mm {

namespace {

template <class T>
void RequirePerVertex(const std::vector<T>& values, std::size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(std::string("Mesh::SetData: ") + what +
                                    " must be empty or one per vertex");
    }
}

}  // namespace

void Mesh::SetData(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                   std::vector<Vector3> normals, std::vector<Vector2> uvs,
                   std::vector<Color> colors) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh::SetData: indices must come in threes (triangles)");
    }
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            throw std::invalid_argument("Mesh::SetData: an index is not below the vertex count");
        }
    }
    RequirePerVertex(normals, vertices.size(), "normals");
    RequirePerVertex(uvs, vertices.size(), "uvs");
    RequirePerVertex(colors, vertices.size(), "colours");
    // Taken now, because `vertices` is moved from on the next line.
    const std::size_t count = vertices.size();
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    _colors = std::move(colors);
    // Grows an empty list to one default per vertex and leaves a full one as it is.
    _uvs.resize(count, Vector2::zero());
    _colors.resize(count, Color::white());
    if (_normals.empty()) {
        RecalculateNormals();
    }
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts at a vertex, not at the origin, which may lie outside the mesh.
    Bounds bounds(_vertices.front(), Vector3::zero());
    for (const Vector3& vertex : _vertices) {
        bounds.Encapsulate(vertex);
    }
    _bounds = bounds;
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3::zero());
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector3& a = _vertices[_indices[i]];
        const Vector3& b = _vertices[_indices[i + 1]];
        const Vector3& c = _vertices[_indices[i + 2]];
        // Clockwise triangles face the viewer in a left-handed world.
        const Vector3 weighted = Vector3::Cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) {
            _normals[_indices[i + k]] += weighted;
        }
    }
    // Normalized only after all triangles have been added, or the weights would be lost.
    for (Vector3& normal : _normals) {
        normal = normal.normalized();
    }
}

}  // namespace mm
