/*
 * Pins down the arithmetic and text forms of the 2, 3 and 4 component vectors. Each test works on
 * literal vectors and shares no state with the others. Results that go through rounding are
 * compared with a tolerance, while results that must be an exact input or constant, such as a
 * clamped end point or the zero vector, are compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace mm {
namespace {

// Prints both vectors on failure, since EXPECT_TRUE alone would only report that the comparison
// was false.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-5f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, eps)) << actual << " vs " << expected;
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands flips the sign: right x up is forward, so up x right is back.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(VectorTest, NormalizeGivesZeroForTinyVectors) {
    ExpectNear(Vector3(3.0f, 0.0f, 4.0f).normalized(), {0.6f, 0.0f, 0.8f});
    // Both tiny inputs are non-zero, yet their lengths of 1e-6 and 5e-6 are too short to give a
    // direction, so the result is exactly zero and not a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0.0f, 5e-6f).normalized(), Vector2::zero());
    Vector3 v{0.0f, -2.0f, 0.0f};
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
}

TEST(VectorTest, Angle) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    // The lengths must not affect the angle: (0, 3, 3) is 45 degrees from forward without being
    // normalized. With up of length 1, the product for 1e-16 is below 1e-15 and gives 0, while the
    // product for 1e-6 is above it and gives the true 90.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), {-2.0f, 0.0f, 0.0f}, 180.0f},
        {Vector3::forward(), {0.0f, 3.0f, 3.0f}, 45.0f},
        {Vector3::right(), Vector3::right(), 0.0f},
        {Vector3::zero(), Vector3::up(), 0.0f},
        // Nearly zero means the product of the lengths is below 1e-15.
        {{1e-16f, 0.0f, 0.0f}, Vector3::up(), 0.0f},
        {{1e-6f, 0.0f, 0.0f}, Vector3::up(), 90.0f},
        // A small but real angle: atan(1e-3) in degrees, lost in float acos.
        {Vector3::right(), {1.0f, 1e-3f, 0.0f}, 0.0572957f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-5f) << c.from << " " << c.to;
    }
    EXPECT_NEAR(Vector2::Angle({1.0f, 0.0f}, {1.0f, 1e-3f}), 0.0572957f, 1e-5f);
}

TEST(VectorTest, SignedAngleFollowsPositiveRotation) {
    // A positive turn about y takes forward to right.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    // The sign depends on the order of the two vectors: the same quarter turn taken backwards is
    // -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
    const Vector3 target{3.0f, 4.0f, 0.0f};
    // The target is 5 away, so a step of 2.5 covers half of each component.
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), target, 2.5f), {1.5f, 2.0f, 0.0f});
    // A step equal to the distance, or longer, must land on the target itself, hence the exact
    // comparison.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 100.0f), target);
    // Start and target coincide, so the distance is zero; dividing by it would give NaN, which
    // compares unequal to everything.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 0.0f), target);
    EXPECT_EQ(Vector2::MoveTowards({1.0f, 1.0f}, {1.0f, 3.0f}, 9.0f), Vector2(1.0f, 3.0f));
}

TEST(VectorTest, LerpClampsItsFactor) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    const Vector3 b{3.0f, 2.0f, -1.0f};
    // A quarter of the way: x is 1 + 0.25 * 2 = 1.5 and z is 3 - 0.25 * 4 = 2.
    ExpectNear(Vector3::Lerp(a, b, 0.25f), {1.5f, 2.0f, 2.0f});
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // Unclamped, the factor 2 goes as far again beyond b: x is 1 + 2 * 2 = 5 and z is 3 - 2 * 4 =
    // -5.
    ExpectNear(Vector3::LerpUnclamped(a, b, 2.0f), {5.0f, 2.0f, -5.0f});
}

TEST(VectorTest, ClampAndProject) {
    ExpectNear(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), {1.5f, 2.0f, 0.0f});
    // Length 0.5 is within the limit, so the vector comes back unchanged to the last bit.
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.4f, 0.0f}, 2.5f), Vector3(0.3f, 0.4f, 0.0f));
    // The length 5 of the axis must cancel out; only its direction counts. A zero axis has no
    // direction and gives zero.
    ExpectNear(Vector3::Project({1.0f, 2.0f, 3.0f}, {0.0f, 5.0f, 0.0f}), {0.0f, 2.0f, 0.0f});
    EXPECT_EQ(Vector3::Project({1.0f, 2.0f, 3.0f}, Vector3::zero()), Vector3::zero());
    ExpectNear(Vector3::ProjectOnPlane({1.0f, 2.0f, 3.0f}, {0.0f, 2.0f, 0.0f}), {1.0f, 0.0f, 3.0f});
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {1.0f, 4.0f, 5.0f}), 5.0f);
}

TEST(VectorTest, ComponentAccessChecksTheIndex) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(VectorTest, ConversionsBetweenTwoAndThreeDimensions) {
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).xy(), Vector2(1.0f, 2.0f));
}

TEST(VectorTest, FourDimensionsCarryW) {
    const Vector4 point{Vector3(1.0f, 2.0f, 2.0f), 4.0f};
    EXPECT_EQ(point[3], 4.0f);
    EXPECT_EQ(point.xyz(), Vector3(1.0f, 2.0f, 2.0f));
    // w counts towards the length: the root of 1 + 4 + 4 + 16 is 5.
    EXPECT_FLOAT_EQ(point.magnitude(), 5.0f);
    EXPECT_EQ(Vector4(Vector3::up()).w, 0.0f);
    EXPECT_THROW(point[4], std::out_of_range);
}

TEST(VectorTest, TextForms) {
    EXPECT_EQ(Vector3(1.0f, 2.5f, -3.14f).ToString(), "(1.0, 2.5, -3.1)");
    EXPECT_EQ(Vector2(0.0f, 10.0f).ToString(), "(0.0, 10.0)");
    // Test messages must tell apart values that the display form rounds together.
    std::ostringstream a;
    std::ostringstream b;
    a << Vector3(1.0f, 0.0f, 0.0f);
    b << Vector3(1.00001f, 0.0f, 0.0f);
    EXPECT_NE(a.str(), b.str());
}

}  // namespace
}  // namespace mm
