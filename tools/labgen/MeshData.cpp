/*
 * Builds vertex-coloured triangle meshes from simple solids and rounds them into an engine mesh.
 * The solids append to the same vertex, normal, colour and index lists, so one object can hold
 * many of them. Flat-shaded solids go through AddQuad and AddTriangle, which give each triangle
 * its own three vertices; the ellipsoid writes a shared grid straight into the lists. ToMesh comes
 * last: it merges the duplicates and leaves the lists as they were, so more solids can still be
 * added afterwards.
 */
#include "tools/labgen/MeshData.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace mm::tools {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Angle 0 lies on +x and a quarter turn on +z. The point is in the solid's local frame; callers
// rotate and move it.
Vector3 Radial(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

void MeshData::AddBox(const Vector3& centre, const Vector3& size, const Color& colour,
                      const Quaternion& rotation) {
    const Vector3 h = size * 0.5f;
    // Rotation comes before the move, so the box turns about its own centre and not about the mesh
    // origin.
    auto at = [&](float x, float y, float z) { return centre + rotation * Vector3(x, y, z); };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // The face's corners in its own (u, v) plane.
            Vector3 corners[4];
            const float su[] = {-1, -1, 1, 1};
            const float sv[] = {-1, 1, 1, -1};
            for (int i = 0; i < 4; ++i) {
                Vector3 p;
                // The modulo picks the two axes that span the face: for axis 2 (z), u runs along x
                // and v along y.
                p[axis] = sign * h[axis];
                p[(axis + 1) % 3] = su[i] * h[(axis + 1) % 3];
                p[(axis + 2) % 3] = sv[i] * h[(axis + 2) % 3];
                corners[i] = at(p.x, p.y, p.z);
            }
            AddQuad(corners[0], corners[1], corners[2], corners[3], colour);
        }
    }
}

void MeshData::AddCylinder(const Vector3& centre, float bottomRadius, float topRadius, float height,
                           const Color& colour, const Quaternion& rotation, int segments) {
    auto at = [&](const Vector3& p) { return centre + rotation * p; };
    const float h = height * 0.5f;
    const Vector3 bottom = at({0, -h, 0});
    const Vector3 top = at({0, h, 0});
    for (int i = 0; i < segments; ++i) {
        // One segment's a1 is computed exactly as the next one's a0, so neighbouring sides meet
        // without a gap. The last a1 is a full turn, whose sine may miss zero by a hair; the
        // rounding in ToMesh closes that seam.
        const float a0 = Tau * static_cast<float>(i) / segments;
        const float a1 = Tau * static_cast<float>(i + 1) / segments;
        const Vector3 b0 = at(Radial(a0, bottomRadius, -h));
        const Vector3 b1 = at(Radial(a1, bottomRadius, -h));
        const Vector3 t0 = at(Radial(a0, topRadius, h));
        const Vector3 t1 = at(Radial(a1, topRadius, h));
        // For a cone one edge of this quad shrinks to a point; AddTriangle drops the empty half
        // and the other half forms the side.
        AddQuad(b0, t0, t1, b1, colour);
        if (topRadius > 0) {
            AddTriangle(top, t1, t0, colour);
        }
        if (bottomRadius > 0) {
            AddTriangle(bottom, b0, b1, colour);
        }
    }
}

void MeshData::AddEllipsoid(const Vector3& centre, const Vector3& radii, const Color& colour,
                            const Quaternion& rotation, int segments) {
    // Smooth: one shared vertex per grid point keeps the files small.
    const int rings = segments / 2 + 1;
    // Grid indices count from here, since earlier solids may already fill the lists.
    const int first = static_cast<int>(_vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from the +y pole at 0 to the -y pole at pi. With 8 segments there are 5 rings, so 6
        // rows of 9 vertices; the ninth repeats the first to close the turn.
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = Tau * static_cast<float>(segment) / segments;
            const Vector3 unit(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                               std::sin(polar) * std::sin(azimuth));
            // Dividing by the radii keeps the normal perpendicular to a stretched surface, so no
            // radius may be zero. With radii (2, 1, 1), the unit point (0.71, 0.71, 0) gives a
            // normal of about (0.45, 0.89, 0).
            const Vector3 normal(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z);
            AddVertex(centre + rotation * Vector3::Scale(unit, radii),
                      (rotation * normal).normalized(), colour);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // A row is segments + 1 wide: with 8 segments, ring 2 and segment 3 give first + 21,
            // and b, one row on, is first + 30.
            const int a = first + ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            _indices.insert(_indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// Each segment adds four quads: the inner and outer walls, then the lower and upper flat faces.
// With an inner radius of 0 the inner wall collapses and AddTriangle discards it.
void MeshData::AddRing(const Vector3& centre, float innerRadius, float outerRadius, float height,
                       const Color& colour, const Quaternion& rotation, int segments) {
    auto at = [&](const Vector3& p) { return centre + rotation * p; };
    const float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = Tau * static_cast<float>(i) / segments;
        const float a1 = Tau * static_cast<float>(i + 1) / segments;
        for (const float radius : {innerRadius, outerRadius}) {
            AddQuad(at(Radial(a0, radius, -h)), at(Radial(a0, radius, h)),
                    at(Radial(a1, radius, h)), at(Radial(a1, radius, -h)), colour);
        }
        for (const float y : {-h, h}) {
            AddQuad(at(Radial(a0, innerRadius, y)), at(Radial(a0, outerRadius, y)),
                    at(Radial(a1, outerRadius, y)), at(Radial(a1, innerRadius, y)), colour);
        }
    }
}

void MeshData::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                           const Color& colour) {
    // The corner order decides the normal's direction: swapping two corners turns the face round.
    // The length is twice the area, so a triangle with two perpendicular 0.5 mm sides (2.5e-7,
    // squared 6.25e-14) is dropped before normalizing could divide by almost nothing.
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    if (normal.sqrMagnitude() < 1e-12f) {
        return;
    }
    const Vector3 n = normal.normalized();
    _indices.insert(_indices.end(),
                    {AddVertex(a, n, colour), AddVertex(b, n, colour), AddVertex(c, n, colour)});
}

// Corners must run around the outline, since the split follows the diagonal from a to c. Each half
// gets its own normal, so a bent quad shows a crease there.
void MeshData::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& colour) {
    AddTriangle(a, b, c, colour);
    AddTriangle(a, c, d, colour);
}

// The only place that grows the three vertex lists, which keeps them the same length; ToMesh reads
// all three with one index.
int MeshData::AddVertex(const Vector3& position, const Vector3& normal, const Color& colour) {
    _vertices.push_back(position);
    _normals.push_back(normal);
    _colors.push_back(colour);
    return static_cast<int>(_vertices.size()) - 1;
}

Mesh MeshData::ToMesh(const std::string& name) const {
    // Millimetres for positions, two decimals for directions and colours: the same bytes on any
    // machine, whatever the last bit of its sines. Corners that then agree in everything are one
    // vertex.
    auto steps = [](float value, float scale) { return std::lround(value * scale); };
    auto value = [](long steps, float scale) {
        return steps == 0 ? 0.0f : static_cast<float>(steps) / scale;
    };
    std::map<std::array<long, 10>, std::uint32_t> welded;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    indices.reserve(_indices.size());
    for (const int index : _indices) {
        const auto i = static_cast<std::size_t>(index);
        const Vector3& v = _vertices[i];
        const Vector3& n = _normals[i];
        const Color& c = _colors[i];
        // Position, normal and colour all count: x values of 0.50004 and 0.49996 both become 500,
        // yet corners with different normals stay apart, which preserves hard edges. An
        // axis-aligned box goes from 36 vertices to 24.
        const std::array<long, 10> key = {
            steps(v.x, 1000), steps(v.y, 1000), steps(v.z, 1000), steps(n.x, 100), steps(n.y, 100),
            steps(n.z, 100),  steps(c.r, 100),  steps(c.g, 100),  steps(c.b, 100), steps(c.a, 100)};
        // The size is taken before anything is appended, so it is the index a new vertex will get.
        // For a known key, emplace changes nothing and returns the earlier entry. Vertices are
        // thus numbered by first use, not by the map's order.
        const auto [found, added] =
            welded.emplace(key, static_cast<std::uint32_t>(vertices.size()));
        if (added) {
            vertices.emplace_back(value(key[0], 1000), value(key[1], 1000), value(key[2], 1000));
            // Rounded normals are only nearly unit length: 0.577 in each component becomes 0.58, a
            // length of about 1.005.
            normals.emplace_back(value(key[3], 100), value(key[4], 100), value(key[5], 100));
            colors.emplace_back(value(key[6], 100), value(key[7], 100), value(key[8], 100),
                                value(key[9], 100));
        }
        indices.push_back(found->second);
    }
    Mesh mesh(name);
    mesh.SetData(std::move(vertices), std::move(indices), std::move(normals), {},
                 std::move(colors));
    return mesh;
}

}  // namespace mm::tools
