#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace mm {

// The built-in shapes, centred on the origin: a 1 m cube, a sphere of radius 0.5, a cylinder
// and a capsule of radius 0.5 and height 2 along y, a cone of radius 0.5 and height 1 (apex
// up), a 10 × 10 plane on xz facing up, a 1 × 1 quad on xy facing −z, and a torus of radius 0.5
// around y with a tube of radius 0.125. Triangles wind so that normals face outward.
class MeshPrimitives {
public:
    static constexpr int Segments = 24;

    static Mesh Box();
    static Mesh Sphere();
    static Mesh Cylinder();
    static Mesh Capsule();
    static Mesh Cone();
    static Mesh Plane();
    static Mesh Quad();
    static Mesh Torus();

    // "Box", "Sphere", ... ; nothing for another name.
    static std::optional<Mesh> ByName(std::string_view name);
};

}  // namespace mm
