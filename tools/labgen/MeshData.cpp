#include "tools/labgen/MeshData.h"

#include <cmath>
#include <numbers>

namespace mm::tools {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

Vector3 Radial(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

void MeshData::AddBox(const Vector3& centre, const Vector3& size, const Color& colour,
                      const Quaternion& rotation) {
    const Vector3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return centre + rotation * Vector3(x, y, z); };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // The face's corners in its own (u, v) plane.
            Vector3 corners[4];
            const float su[] = {-1, -1, 1, 1};
            const float sv[] = {-1, 1, 1, -1};
            for (int i = 0; i < 4; ++i) {
                Vector3 p;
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
        const float a0 = Tau * static_cast<float>(i) / segments;
        const float a1 = Tau * static_cast<float>(i + 1) / segments;
        const Vector3 b0 = at(Radial(a0, bottomRadius, -h));
        const Vector3 b1 = at(Radial(a1, bottomRadius, -h));
        const Vector3 t0 = at(Radial(a0, topRadius, h));
        const Vector3 t1 = at(Radial(a1, topRadius, h));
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
    const int first = static_cast<int>(_vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = Tau * static_cast<float>(segment) / segments;
            const Vector3 unit(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                               std::sin(polar) * std::sin(azimuth));
            const Vector3 normal(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z);
            AddVertex(centre + rotation * Vector3::Scale(unit, radii),
                      (rotation * normal).normalized(), colour);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const int a = first + ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            _indices.insert(_indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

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
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    if (normal.sqrMagnitude() < 1e-12f) {
        return;
    }
    const Vector3 n = normal.normalized();
    _indices.insert(_indices.end(),
                    {AddVertex(a, n, colour), AddVertex(b, n, colour), AddVertex(c, n, colour)});
}

void MeshData::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& colour) {
    AddTriangle(a, b, c, colour);
    AddTriangle(a, c, d, colour);
}

int MeshData::AddVertex(const Vector3& position, const Vector3& normal, const Color& colour) {
    _vertices.push_back(position);
    _normals.push_back(normal);
    _colors.push_back(colour);
    return static_cast<int>(_vertices.size()) - 1;
}

Json MeshData::ToJson() const {
    // Millimetres for positions, two decimals for directions and colours.
    auto rounded = [](double value, double scale) {
        const double r = std::round(value * scale) / scale;
        return r == 0.0 ? 0.0 : r;
    };
    Json vertices = Json::array();
    Json normals = Json::array();
    Json colors = Json::array();
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const Vector3& v = _vertices[i];
        const Vector3& n = _normals[i];
        const Color& c = _colors[i];
        vertices.push_back({rounded(v.x, 1000), rounded(v.y, 1000), rounded(v.z, 1000)});
        normals.push_back({rounded(n.x, 100), rounded(n.y, 100), rounded(n.z, 100)});
        colors.push_back(
            {rounded(c.r, 100), rounded(c.g, 100), rounded(c.b, 100), rounded(c.a, 100)});
    }
    return {
        {"vertices", vertices}, {"normals", normals}, {"colors", colors}, {"indices", _indices}};
}

}  // namespace mm::tools
