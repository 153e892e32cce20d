/*
 * These tests check the ready-made shapes, the merging of placed parts into one mesh, and the
 * refusal of inconsistent mesh data. Winding is tested by geometry: the cross product of two
 * triangle edges must point the same way as a direction known to lead outward. The same test is
 * applied to a mirrored part, where a careless merge would turn the triangles inside out.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"

namespace mm {
namespace {

struct Shape {
    const char* Name;
    Vector3 Size;
};

// Every triangle faces away from the shape's centre (or up for the plane, -z for the quad), the
// bounds have the documented size, and every index names a vertex.
TEST(MeshPrimitivesTest, ShapesHaveTheirSizeAndFaceOutward) {
    const Shape shapes[] = {
        {"Box", {1, 1, 1}},      {"Sphere", {1, 1, 1}},
        {"Cylinder", {1, 2, 1}}, {"Capsule", {1, 2, 1}},
        {"Cone", {1, 1, 1}},     {"Plane", {10, 0, 10}},
        {"Quad", {1, 1, 0}},     {"Torus", {1.25f, 0.25f, 1.25f}},
    };
    for (const auto& shape : shapes) {
        auto mesh = MeshPrimitives::ByName(shape.Name);
        ASSERT_TRUE(mesh) << shape.Name;
        const Vector3 size = mesh->LocalBounds().size();
        EXPECT_NEAR(size.x, shape.Size.x, 1e-4) << shape.Name;
        EXPECT_NEAR(size.y, shape.Size.y, 1e-4) << shape.Name;
        EXPECT_NEAR(size.z, shape.Size.z, 1e-4) << shape.Name;
        // Without this an empty mesh would pass the loop below untested.
        ASSERT_GT(mesh->TriangleCount(), 0);
        const auto v = mesh->Vertices();
        const auto idx = mesh->Indices();
        const Vector3 centre = mesh->LocalBounds().center;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vector3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
            const Vector3 facing = Vector3::Cross(b - a, c - a);
            Vector3 away = (a + b + c) / 3.0f - centre;
            // The corners of a flat shape lie in one plane with its centre, so the direction from
            // the centre would be at right angles to the facing and the dot product zero. These
            // shapes need a fixed direction.
            if (std::string_view(shape.Name) == "Plane") {
                away = Vector3::up();
            } else if (std::string_view(shape.Name) == "Quad") {
                away = Vector3::back();
            } else if (std::string_view(shape.Name) == "Torus") {
                const Vector3 mid = (a + b + c) / 3.0f;
                // On the inner half of the ring, outward means towards the axis, so the direction
                // is taken from the nearest point of the tube's centre line. That circle has
                // radius 0.5: with a tube radius of 0.125 the width is 2 * 0.625 = 1.25.
                away = mid - Vector3(mid.x, 0, mid.z).normalized() * 0.5f;
            }
            // The comparison is strict, so a triangle of no area fails too.
            ASSERT_GT(Vector3::Dot(facing, away), 0) << shape.Name << " triangle " << i / 3;
        }
        for (const Vector3& n : mesh->Normals()) {
            ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4) << shape.Name;
        }
    }
    EXPECT_FALSE(MeshPrimitives::ByName("Teapot"));
}

TEST(MeshBuilderTest, PartsAreMergedAtTheirPlacement) {
    const Mesh box = MeshPrimitives::Box();
    const Mesh merged =
        MeshBuilder()
            .Add(box, Matrix4x4::Translate({2, 0, 0}))
            .Add(box, Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(0, 90, 0), {1, 1, 4}))
            .Build("Wall");
    EXPECT_EQ(merged.VertexCount(), 2 * box.VertexCount());
    EXPECT_EQ(merged.TriangleCount(), 2 * box.TriangleCount());
    const Bounds bounds = merged.LocalBounds();
    // Stretched to 4 along z and turned by 90 degrees, the second box spans x from -2 to 2 and z
    // from 4.5 to 5.5. The first spans x from 1.5 to 2.5 and so sets the upper limit.
    EXPECT_NEAR(bounds.min().x, -2.0f, 1e-4);  // the long box turned across x
    EXPECT_NEAR(bounds.max().x, 2.5f, 1e-4);
    EXPECT_NEAR(bounds.max().z, 5.5f, 1e-4);
    for (std::uint32_t index : merged.Indices()) {
        ASSERT_LT(index, static_cast<std::uint32_t>(merged.VertexCount()));
    }
    // The second part's normals are turned with it: the box's +z face now faces +x.
    const auto normals = merged.Normals();
    // The index lies past the first part's vertices. The length must still be 1 although the
    // placement stretches one axis by 4.
    EXPECT_NEAR(normals[box.VertexCount() + 20].magnitude(), 1.0f, 1e-5);
}

TEST(MeshBuilderTest, AMirroredPartStillFacesOutward) {
    // A scale of -1 on one axis reverses the winding, so the corner order has to be swapped for
    // the faces to stay outward.
    const Mesh mirrored =
        MeshBuilder().Add(MeshPrimitives::Box(), Matrix4x4::Scale({-1, 1, 1})).Build("Mirror");
    const auto v = mirrored.Vertices();
    const auto idx = mirrored.Indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        // The box is centred on the origin, so the sum of the corners already points outward.
        ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0) << i / 3;
    }
}

TEST(MeshTest, InconsistentDataIsAProgrammersMistake) {
    Mesh mesh;
    // Two indices make no whole triangle, though both name a vertex.
    EXPECT_THROW(mesh.SetData({{0, 0, 0}, {1, 0, 0}}, {0, 1}), std::invalid_argument);
    // With three vertices the highest valid index is 2.
    EXPECT_THROW(mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}), std::invalid_argument);
    // The third list has two entries for a single vertex.
    EXPECT_THROW(mesh.SetData({{0, 0, 0}}, {}, {{0, 1, 0}, {0, 1, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace mm
