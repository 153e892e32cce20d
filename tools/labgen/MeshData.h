#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace mm::tools {

// A vertex-coloured mesh made of simple solids, written as a "Meshes/<Name>.glb" file.
// Every solid is placed by its centre and rotation; faces are flat-shaded.
class MeshData {
public:
    void AddBox(const Vector3& centre, const Vector3& size, const Color& colour,
                const Quaternion& rotation = Quaternion::identity());
    // A cylinder (or a cone or frustum when the radii differ) along the local y axis.
    void AddCylinder(const Vector3& centre, float bottomRadius, float topRadius, float height,
                     const Color& colour, const Quaternion& rotation = Quaternion::identity(),
                     int segments = 10);
    void AddEllipsoid(const Vector3& centre, const Vector3& radii, const Color& colour,
                      const Quaternion& rotation = Quaternion::identity(), int segments = 8);
    // A ring lying around the local y axis with a rectangular cross-section.
    void AddRing(const Vector3& centre, float innerRadius, float outerRadius, float height,
                 const Color& colour, const Quaternion& rotation = Quaternion::identity(),
                 int segments = 16);
    // A flat triangle facing `normal`, for printed marks.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour);
    // A grid on y = 0 over [minX, maxX] × [minZ, maxZ] whose vertices take `colourAt`.
    template <class ColourAt>
    void AddGround(float minX, float maxX, float minZ, float maxZ, int columns, int rows,
                   ColourAt colourAt);

    bool Empty() const { return _vertices.empty(); }
    // The mesh, rounded to millimetres.
    Mesh ToMesh(const std::string& name) const;

private:
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Color& colour);
    int AddVertex(const Vector3& position, const Vector3& normal, const Color& colour);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<int> _indices;
};

template <class ColourAt>
void MeshData::AddGround(float minX, float maxX, float minZ, float maxZ, int columns, int rows,
                         ColourAt colourAt) {
    const int first = static_cast<int>(_vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float x = minX + (maxX - minX) * static_cast<float>(column) / columns;
            const float z = minZ + (maxZ - minZ) * static_cast<float>(row) / rows;
            AddVertex({x, 0, z}, Vector3::up(), colourAt(x, z));
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = first + row * (columns + 1) + column;
            const int b = a + columns + 1;
            // Clockwise seen from above, as the engine's front faces are.
            _indices.insert(_indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

}  // namespace mm::tools
