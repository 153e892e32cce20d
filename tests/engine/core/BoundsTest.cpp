/*
 * Checks the axis-aligned box: growing, containment, overlap, distance and transformation.
 * Expected values are worked out by hand, except for a general transform, which is compared with a
 * box grown around the eight transformed corners.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"

namespace mm {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-5f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, eps)) << actual << " vs " << expected;
}

TEST(BoundsTest, GrowsToHoldPointsAndBoxes) {
    // The arguments are centre and full size, so half of (2, 4, 6) on each side of (1, 2, 3) runs
    // from the origin to (2, 4, 6).
    Bounds box{{1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(box.min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 4, 6));
    box.Encapsulate(Vector3{1, 1, 1});
    EXPECT_EQ(box.max(), Vector3(2, 4, 6));
    box.Encapsulate(Vector3{-2, 5, 1});
    EXPECT_EQ(box.min(), Vector3(-2, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 5, 6));
    // This box spans -0.5 to 0.5 in y and 9 to 11 in z, so it moves only the lower y and upper z
    // faces.
    box.Encapsulate(Bounds{{0, 0, 10}, {1, 1, 2}});
    EXPECT_EQ(box.min(), Vector3(-2, -0.5f, 0));
    EXPECT_EQ(box.max(), Vector3(2, 5, 11));
    // The amount is added to the full size, not to each side: (4, 5.5, 11) becomes (6, 7.5, 13).
    box.Expand(2.0f);
    EXPECT_EQ(box.size(), Vector3(6, 7.5f, 13));
    box.SetMinMax({0, 0, 0}, {1, 2, 3});
    EXPECT_EQ(box.center, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(box.extents, Vector3(0.5f, 1, 1.5f));
}

TEST(BoundsTest, FacesCountAsInside) {
    const Bounds box{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_TRUE(box.Contains({0, -1, 0.5f}));
    EXPECT_FALSE(box.Contains({0, 1.001f, 0}));
    // The two boxes share just the face at x = 1.
    EXPECT_TRUE(box.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));
    EXPECT_TRUE(box.Intersects(Bounds{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_FALSE(box.Intersects(Bounds{{0, 0, 2.01f}, {2, 2, 2}}));
}

TEST(BoundsTest, ClosestPointAndDistance) {
    const Bounds box{{0, 0, 0}, {2, 2, 2}};
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(box.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest point is (1, 1, 0), so the result is 3 * 3 + 4 * 4 = 25.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
}

TEST(BoundsTest, TransformOfARotatedBox) {
    const Bounds box{{1, 0, 0}, {2, 2, 4}};
    // A quarter turn about y swaps the x and z sizes and takes the centre (1, 0, 0) to (0, 0, -1),
    // before the move up by 5.
    const Bounds turned = Bounds::TransformBounds(
        Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), Vector3::one()), box);
    ExpectNear(turned.center, {0, 5, -1});
    ExpectNear(turned.size(), {4, 2, 2});

    // Against the box around all eight transformed corners.
    const Matrix4x4 m = Matrix4x4::TRS({3, -1, 2}, Quaternion::Euler(30, 45, -20), {2, -1, 0.5f});
    const Bounds actual = Bounds::TransformBounds(m, box);
    // Starts as a point on a real corner; starting elsewhere could make the expected box too
    // large.
    Bounds expected{m.MultiplyPoint3x4(box.min()), Vector3::zero()};
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the index choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                           corner & 4 ? 1.0f : -1.0f};
        expected.Encapsulate(m.MultiplyPoint3x4(box.center + Vector3::Scale(sign, box.extents)));
    }
    ExpectNear(actual.center, expected.center, 1e-4f);
    ExpectNear(actual.extents, expected.extents, 1e-4f);
}

}  // namespace
}  // namespace mm
