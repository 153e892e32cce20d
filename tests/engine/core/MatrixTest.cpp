/*
 * Checks Matrix4x4 against independent ways of reaching the same result: inverses by multiplying
 * back to identity, TRS by applying scale, rotation and translation by hand, and projections by
 * sending known corners of the view volume through them. The pose table feeds both the inverse and
 * the TRS test, so a new pose is covered by both. Storage order, range checks and rejected
 * arguments are pinned as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Matrix4x4.h"

namespace mm {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, eps)) << actual << " vs " << expected;
}

// The tolerance is absolute and applies per element, so it suits matrices whose entries are near
// 1, such as the identity.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], eps) << "element " << i << " of " << actual;
    }
}

struct Pose {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};

// The last pose mirrors x and shrinks z, which gives a determinant of -1 * 1 * 0.25 = -0.25, so an
// inverse that expects a positive one would fail.
const Pose Poses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -60, 110}, {2, 0.5f, 3}},
    {{0, -7, 2}, {89, 10, 0}, {-1, 1, 0.25f}},
};

TEST(MatrixTest, TrsTimesInverseIsIdentity) {
    for (const Pose& pose : Poses) {
        const Matrix4x4 trs = Matrix4x4::TRS(pose.t, Quaternion::Euler(pose.euler), pose.s);
        ExpectNear(trs * trs.inverse(), Matrix4x4::identity());
        ExpectNear(trs.inverse() * trs, Matrix4x4::identity());
    }
    // A projection takes its w from z, so its inverse cannot assume a bottom row of (0, 0, 0, 1).
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    ExpectNear(projection * projection.inverse(), Matrix4x4::identity());
}

TEST(MatrixTest, SingularMatrixHasNoInverse) {
    // Flattening y makes the determinant 0. The answer is the zero matrix, compared exactly, and
    // not an exception or infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p{0.5f, -2, 3};
    for (const Pose& pose : Poses) {
        const Quaternion q = Quaternion::Euler(pose.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(pose.t, q, pose.s);
        const Vector3 expected = pose.t + q * Vector3::Scale(pose.s, p);
        ExpectNear(trs.MultiplyPoint(p), expected);
        ExpectNear(trs.MultiplyPoint3x4(p), expected);
        // A direction is scaled and rotated but not translated, hence no pose.t here.
        ExpectNear(trs.MultiplyVector(p), q * Vector3::Scale(pose.s, p));
        // Vectors are columns, so the rightmost factor acts first.
        ExpectNear((Matrix4x4::Translate(pose.t) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(pose.s))
                       .MultiplyPoint(p),
                   expected);
    }
}

TEST(MatrixTest, ElementsAreColumnMajor) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {4, 5, 6});
    // The index is row + 4 * column: the x translation sits in row 0, column 3, which is element
    // 12.
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m(2, 3), 3.0f);
    EXPECT_EQ(m(1, 1), 5.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(4, 0, 0, 1));
    EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
    // Writing through the accessor must reach the stored array: row 3, column 0 is element 3.
    m(3, 0) = 9.0f;
    EXPECT_EQ(m.m[3], 9.0f);
    EXPECT_EQ(m.transpose()(0, 3), 9.0f);
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
}

TEST(MatrixTest, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, 0.3f, 1000.0f);
    // MultiplyPoint divides by w, which brings the near plane to -1 and the far plane to 1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1000}).z, 1.0f, 1e-5f);
    // The frustum's right and top edges at depth 10.
    const float halfHeight = 10.0f * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // The field of view is the full vertical angle, so its half, 30 degrees, gives a half height
    // of 10 * 0.577 = 5.77 and a half width of about 10.26.
    const Vector3 corner = p.MultiplyPoint({halfHeight * aspect, halfHeight, 10});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    // In front of the camera clip w is positive, behind it negative.
    EXPECT_GT((p * Vector4(0, 0, 5, 1)).w, 0.0f);
    EXPECT_LT((p * Vector4(0, 0, -5, 1)).w, 0.0f);
}

TEST(MatrixTest, OrthoMapsTheBoxToClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 50);
    ExpectNear(o.MultiplyPoint({-4, -3, 0.5f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 3, 50}), {1, 1, 1});
    // Depth is linear here: 25.25 is midway between 0.5 and 50 and lands on 0.
    ExpectNear(o.MultiplyPoint({0, 0, 25.25f}), {0, 0, 0});
}

TEST(MatrixTest, ProjectionsRejectImpossibleFrustums) {
    // A near plane at 0 would give every point the same depth, and equal near and far planes would
    // divide by zero. The angles 0 and 180 have no usable tangent at their half.
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 0, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 5, 5), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(0, 1, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(180, 1, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), std::invalid_argument);
}

}  // namespace
}  // namespace mm
