/*
 * Collects transformed copies of meshes in shared lists, from which Build makes one mesh. Each
 * part's indices are shifted past the vertices added before it, so parts share no vertices.
 */
#include "engine/render/MeshBuilder.h"

namespace mm {

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Matrix4x4& placement) {
    // Taken before the part's vertices go in: after a part of 24 vertices, the next part's index 2
    // becomes 26.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Normals go through the inverse transpose, so that scaled parts keep them perpendicular.
    const Matrix4x4 normalMatrix = placement.inverse().transpose();
    for (const Vector3& vertex : part.Vertices()) {
        _vertices.push_back(placement.MultiplyPoint3x4(vertex));
    }
    for (const Vector3& normal : part.Normals()) {
        _normals.push_back(normalMatrix.MultiplyVector(normal).normalized());
    }
    _uvs.insert(_uvs.end(), part.Uvs().begin(), part.Uvs().end());
    _colors.insert(_colors.end(), part.Colors().begin(), part.Colors().end());
    // A mirroring placement turns every triangle inside out unless its winding is reversed.
    const bool mirrored = Vector3::Dot(Vector3::Cross(placement.MultiplyVector(Vector3::right()),
                                                      placement.MultiplyVector(Vector3::up())),
                                       placement.MultiplyVector(Vector3::forward())) < 0;
    const auto indices = part.Indices();
    // A mirrored triangle 0, 1, 2 is added as 0, 2, 1.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        _indices.push_back(first + indices[i]);
        _indices.push_back(first + indices[mirrored ? i + 2 : i + 1]);
        _indices.push_back(first + indices[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

Mesh MeshBuilder::Build(std::string name) const {
    Mesh mesh(std::move(name));
    // Passes copies, so the builder can take more parts and build again.
    mesh.SetData(_vertices, _indices, _normals, _uvs, _colors);
    return mesh;
}

}  // namespace mm
