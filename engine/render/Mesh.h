#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace mm {

// Triangles on the CPU side: positions with per-vertex normals, uvs and colours, an index list
// (three per triangle) and the local bounds, kept so that measuring works without a GPU.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::span<const Vector3> Vertices() const { return _vertices; }
    std::span<const Vector3> Normals() const { return _normals; }
    std::span<const Vector2> Uvs() const { return _uvs; }
    std::span<const Color> Colors() const { return _colors; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

    // Replaces all vertex data; normals, uvs and colours are either empty (filled with
    // defaults: normals computed from the triangles, uvs 0, colours white) or one per vertex.
    // Indices come in threes and stay below the vertex count. Breaking these rules is a
    // programmer's mistake (std::invalid_argument); readers of files check them first.
    void SetData(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                 std::vector<Vector3> normals = {}, std::vector<Vector2> uvs = {},
                 std::vector<Color> colors = {});

    const Bounds& LocalBounds() const { return _bounds; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
};

}  // namespace mm
