/*
 * Builds every shape from quads handed to a Surface, which drops empty ones, reduces those with a
 * doubled corner to triangles and winds each to face its given outward vector. The sphere,
 * cylinder, capsule and cone describe half an outline as a profile that Lathe turns about the y
 * axis; the others add their quads directly. Corners may therefore run either way round, but must
 * follow the quad's edge. Finish moves the gathered arrays into the mesh, so it comes last and
 * once per Surface.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace mm {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Collects quads and fixes each one's winding against the direction it should face.
class Surface {
public:
    // The uvs are given for the opposite corners a and c: b takes a's u with c's v, and d the
    // reverse. Only the sign of the dot product with `outward` counts, so that vector needs no
    // unit length and may be rough.
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Vector3& outward, const Vector2& uvA = {}, const Vector2& uvC = {1, 1}) {
        // Sums the normals of triangles abc and acd, so a direction remains when one of them has
        // collapsed at a pole.
        const Vector3 normal = Vector3::Cross(b - a, c - a) + Vector3::Cross(c - a, d - a);
        if (normal.sqrMagnitude() < 1e-12f) {
            return;  // a degenerate strip at a hard edge
        }
        // A quad touching a pole has two corners in one place: it becomes a triangle.
        const std::pair<Vector3, Vector2> corners[] = {
            {a, uvA}, {b, {uvA.x, uvC.y}}, {c, uvC}, {d, {uvC.x, uvA.y}}};
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        // A corner that coincides with the next is left out. At a Lathe shape's bottom pole d
        // meets a, so d goes and a, b, c stay. The tolerance absorbs the cosine of a quarter turn
        // not being exactly 0 in float.
        for (std::size_t i = 0; i < 4; ++i) {
            if ((corners[i].first - corners[(i + 1) % 4].first).sqrMagnitude() > 1e-12f) {
                _vertices.push_back(corners[i].first);
                _uvs.push_back(corners[i].second);
            }
        }
        const bool flip = Vector3::Dot(normal, outward) < 0;
        const auto count = static_cast<std::uint32_t>(_vertices.size()) - first;
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), three give one
        // triangle. Flipping swaps the last two indices of each.
        for (std::uint32_t k = 1; k + 1 < count; ++k) {
            _indices.insert(_indices.end(),
                            {first, first + (flip ? k + 1 : k), first + (flip ? k : k + 1)});
        }
    }

    Mesh Finish(const char* name) {
        Mesh mesh(name);
        mesh.SetData(std::move(_vertices), std::move(_indices), {}, std::move(_uvs));
        return mesh;
    }

private:
    // Grows in step with _uvs, one uv per vertex; quads share no vertices, even where they touch.
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
};

Vector3 Radial(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

struct ProfilePoint {
    float Radius;
    float Y;
};

// Sweeps a profile (bottom to top, radius from the y axis) round the axis. Each profile
// segment gets its own vertices, so corners stay sharp.
Mesh Lathe(const std::vector<ProfilePoint>& profile, const char* name) {
    Surface surface;
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        const ProfilePoint lo = profile[p];
        const ProfilePoint hi = profile[p + 1];
        for (int s = 0; s < MeshPrimitives::Segments; ++s) {
            const float a0 = Tau * static_cast<float>(s) / MeshPrimitives::Segments;
            const float a1 = Tau * static_cast<float>(s + 1) / MeshPrimitives::Segments;
            const Vector3 r0 = Radial(a0);
            const Vector3 r1 = Radial(a1);
            const Vector3 mid = Radial((a0 + a1) * 0.5f);
            // The profile's direction turned by a quarter. The cylinder's bottom, going from
            // radius 0 to 0.5 at one height, gives -0.5 along y and so faces down; its wall gives
            // mid * 2. A profile listed top to bottom would turn the shape inside out.
            const Vector3 outward = mid * (hi.Y - lo.Y) + Vector3::up() * (lo.Radius - hi.Radius);
            // Each facet takes the default uvs, so a texture starts over on every one instead of
            // wrapping round the shape.
            surface.AddQuad(r0 * lo.Radius + Vector3::up() * lo.Y,
                            r0 * hi.Radius + Vector3::up() * hi.Y,
                            r1 * hi.Radius + Vector3::up() * hi.Y,
                            r1 * lo.Radius + Vector3::up() * lo.Y, outward);
        }
    }
    return surface.Finish(name);
}

// A quarter circle of radius `radius` from the equator (y = `base`) towards `direction` (±1).
void AddArc(std::vector<ProfilePoint>& profile, float radius, float base, float direction,
            bool fromPole) {
    constexpr int Steps = MeshPrimitives::Segments / 4;
    for (int i = 0; i <= Steps; ++i) {
        // Counting down from the pole lets a lower arc run bottom to top, as Lathe needs; an upper
        // arc counts up from the equator.
        const int k = fromPole ? Steps - i : i;
        const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / Steps;
        profile.push_back({radius * std::cos(angle), base + direction * radius * std::sin(angle)});
    }
}

}  // namespace

Mesh MeshPrimitives::Box() {
    Surface surface;
    const Vector3 axes[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
        const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
        for (float side : {-0.5f, 0.5f}) {
            const Vector3 c = axes[axis] * side;
            // Both sides pass the same corner order; the outward vector c makes AddQuad flip one
            // of them.
            surface.AddQuad(c - u - v, c - u + v, c + u + v, c + u - v, c);
        }
    }
    return surface.Finish("Box");
}

Mesh MeshPrimitives::Sphere() {
    std::vector<ProfilePoint> profile;
    // Both arcs include the equator at y = 0; the segment between the two copies has no length and
    // is skipped.
    AddArc(profile, 0.5f, 0.0f, -1.0f, true);
    AddArc(profile, 0.5f, 0.0f, 1.0f, false);
    return Lathe(profile, "Sphere");
}

Mesh MeshPrimitives::Cylinder() {
    // The repeated points also form segments of no length, which leaves the bottom, the wall and
    // the top.
    return Lathe({{0, -1}, {0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, "Cylinder");
}

Mesh MeshPrimitives::Capsule() {
    std::vector<ProfilePoint> profile;
    // The arcs end and start at y = -0.5 and 0.5, so the segment joining them becomes the straight
    // wall.
    AddArc(profile, 0.5f, -0.5f, -1.0f, true);
    AddArc(profile, 0.5f, 0.5f, 1.0f, false);
    return Lathe(profile, "Capsule");
}

Mesh MeshPrimitives::Cone() {
    return Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, "Cone");
}

Mesh MeshPrimitives::Plane() {
    Surface surface;
    constexpr int Cells = 10;
    for (int x = 0; x < Cells; ++x) {
        for (int z = 0; z < Cells; ++z) {
            const float x0 = static_cast<float>(x) - 5.0f;
            const float z0 = static_cast<float>(z) - 5.0f;
            // The uvs run once across the whole plane: x0 = -5 gives 0 and x0 + 1 = 5 gives 1.
            surface.AddQuad({x0, 0, z0}, {x0, 0, z0 + 1}, {x0 + 1, 0, z0 + 1}, {x0 + 1, 0, z0},
                            Vector3::up(), {x0 / Cells + 0.5f, z0 / Cells + 0.5f},
                            {(x0 + 1) / Cells + 0.5f, (z0 + 1) / Cells + 0.5f});
        }
    }
    return surface.Finish("Plane");
}

Mesh MeshPrimitives::Quad() {
    Surface surface;
    surface.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0},
                    Vector3::back());
    return surface.Finish("Quad");
}

Mesh MeshPrimitives::Torus() {
    constexpr float Major = 0.5f;
    constexpr float Minor = 0.125f;
    Surface surface;
    auto point = [](float around, float tube) {
        const Vector3 radial = Radial(around);
        return radial * (Major + Minor * std::cos(tube)) + Vector3::up() * (Minor * std::sin(tube));
    };
    for (int s = 0; s < Segments; ++s) {
        for (int t = 0; t < Segments / 2; ++t) {
            const float a0 = Tau * static_cast<float>(s) / Segments;
            const float a1 = Tau * static_cast<float>(s + 1) / Segments;
            const float t0 = Tau * static_cast<float>(t) / (Segments / 2);
            const float t1 = Tau * static_cast<float>(t + 1) / (Segments / 2);
            // Outward is measured from the middle of the tube, not from the origin: on the inner
            // side of the ring it points towards the y axis.
            const Vector3 centre = Radial((a0 + a1) * 0.5f) * Major;
            const Vector3 corner = point((a0 + a1) * 0.5f, (t0 + t1) * 0.5f);
            surface.AddQuad(point(a0, t0), point(a0, t1), point(a1, t1), point(a1, t0),
                            corner - centre);
        }
    }
    return surface.Finish("Torus");
}

std::optional<Mesh> MeshPrimitives::ByName(std::string_view name) {
    using Maker = Mesh (*)();
    static constexpr std::pair<std::string_view, Maker> Makers[] = {
        {"Box", Box},   {"Sphere", Sphere}, {"Cylinder", Cylinder}, {"Capsule", Capsule},
        {"Cone", Cone}, {"Plane", Plane},   {"Quad", Quad},         {"Torus", Torus}};
    for (const auto& [known, make] : Makers) {
        // The match is exact, case included, and each call builds a new mesh.
        if (known == name) {
            return make();
        }
    }
    return std::nullopt;
}

}  // namespace mm
