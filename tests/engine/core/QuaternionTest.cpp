/*
 * Checks Quaternion mostly by what a rotation does to vectors, since comparing components would
 * tell q from -q. Tables of cases cover building rotations from Euler angles, axes and directions,
 * reading angles back, and blending between rotations. Exact equality is kept for results that
 * must be a given value, such as the identity for input without a direction or a target that has
 * been reached. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace mm {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-5f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, eps)) << actual << " vs " << expected;
}

// q and -q are the same rotation, so compare what they do to the axes.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float eps = 1e-5f) {
    // Where the three axes end up fixes a rotation completely, so agreement here means agreement
    // for any vector.
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        EXPECT_TRUE(Vector3::Approximately(actual * axis, expected * axis, eps))
            << actual << " vs " << expected << " on " << axis;
    }
}

// The dot product of a quaternion with itself is its squared length, so no square root is needed
// to test for 1.
void ExpectUnit(const Quaternion& q) {
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << q;
}

struct RotateCase {
    Vector3 euler;
    Vector3 v;
    Vector3 expected;
};

TEST(QuaternionTest, EulerTurnsZThenXThenY) {
    // In the first combined case z turns right to up and x then turns up to forward. Taken the
    // other way round, x would leave right alone and z would turn it to up, so these rows tell the
    // orders apart.
    const RotateCase cases[] = {
        // One axis at a time: the sense of a positive rotation in this left-handed world.
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        // Combined: z first, then x, then y.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
    };
    for (const RotateCase& c : cases) {
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    const Vector3 v{0.3f, -0.2f, 1.0f};
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v));
    // Pitch takes forward to down, which yaw leaves alone. With the factors swapped, yaw takes
    // forward to right, which pitch leaves alone.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
    ExpectSameRotation(
        Quaternion::Euler(30, 40, 50),
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
}

// The angles that come back may be another triple for the same rotation, so input and output are
// listed separately.
struct EulerCase {
    Vector3 in;
    Vector3 out;
};

TEST(QuaternionTest, EulerAnglesInvertEuler) {
    // Pitch comes back within 90 degrees of level: 120 becomes 180 - 120 = 60, with y and z each
    // turned by 180. Looking straight down only y - z can be recovered, so 30 and 40 give -10,
    // wrapped to 350. Looking straight up it is y + z, which gives 70.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 0}, {45, 40, 0}},
        {{120, 0, 0}, {60, 180, 180}},
        {{89.5f, 20, 30}, {89.5f, 20, 30}},
        {{-89.5f, 20, 30}, {270.5f, 20, 30}},
        // Looking straight down or up: y and z turn about the same axis; z becomes 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
        {{270, 0, 10}, {270, 10, 0}},
        // Tiny negative angles must wrap below 360, not round up to it.
        {{0, -1e-5f, 0}, {0, 0, 0}},
        {{-1e-4f, 0, -1e-6f}, {0, 0, 0}},
    };
    for (const EulerCase& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 angles = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f) << c.in;
            // Adding 360 to -1e-5 rounds to exactly 360.0f, so a wrap that only adds a turn would
            // fail this bound.
            EXPECT_LT(angles[i], 360.0f) << c.in;
            // The difference is taken around the circle, so 359.9999 counts as close to 0.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[i], c.out[i]), 0.0f, 2e-3f)
                << c.in << " gave " << angles;
        }
        // Whatever triple was chosen, it must rebuild the rotation it was read from.
        ExpectSameRotation(Quaternion::Euler(angles), q);
    }
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3::zero());
}

TEST(QuaternionTest, EulerAnglesNearTheGimbalKeepTheRotation) {
    // Close to 90 degrees the cosine of x is almost 0 and y and z can hardly be told apart. The
    // angles are therefore checked only for their range, and the rotation they rebuild is compared
    // with a tolerance ten times the usual one.
    for (float x : {89.9f, 89.99f, 89.999f, 89.9999f, 90.0f, 90.0001f, -89.999f, 269.99f}) {
        // Only y and z of these vectors are used; the pitch comes from the outer loop.
        for (const Vector3 yz : {Vector3(0, 37, 0), Vector3(0, -120, 75), Vector3(0, 200, -10)}) {
            const Quaternion q = Quaternion::Euler(x, yz.y, yz.z);
            const Vector3 angles = q.eulerAngles();
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(angles[i], 0.0f);
                EXPECT_LT(angles[i], 360.0f);
            }
            ExpectSameRotation(Quaternion::Euler(angles), q, 1e-4f);
        }
    }
}

// expectedUp is the given up direction with its part along forward removed, scaled back to unit
// length.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedUp;
};

TEST(QuaternionTest, LookRotationAimsForwardAndKeepsUpClose) {
    const float h = std::sqrt(0.5f);
    // For forward (1, 1, 0), the unit forward is (h, h, 0). Taking its share out of (0, 1, 0)
    // leaves (-0.5, 0.5, 0), which has the direction (-h, h, 0). The inputs need not be unit
    // length, as (2, 0, 2) with (0, 5, 0) shows.
    const LookCase cases[] = {
        {Vector3::forward(), Vector3::up(), Vector3::up()},
        {Vector3::right(), Vector3::up(), Vector3::up()},
        {Vector3::back(), Vector3::up(), Vector3::up()},
        {{2, 0, 2}, {0, 5, 0}, Vector3::up()},
        {{1, 1, 0}, Vector3::up(), {-h, h, 0}},
        {{0, -1, 1}, Vector3::up(), {0, h, h}},
        {Vector3::forward(), Vector3::right(), Vector3::right()},
        {Vector3::forward(), {1, 1, 0}, {h, h, 0}},
    };
    for (const LookCase& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectUnit(q);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        ExpectNear(q * Vector3::up(), c.expectedUp);
    }
    // Without an up argument these turns keep the world's up, which makes them pure turns about y.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0));
}

TEST(QuaternionTest, LookRotationOfDegenerateInput) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // A vector this short counts as having no direction, just like zero.
    EXPECT_EQ(Quaternion::LookRotation({1e-7f, 0, 0}), Quaternion::identity());
    // Forward along up, or no up at all: still a rotation that aims forward.
    for (const Vector3& up : {Vector3::up(), Vector3(0, -3, 0), Vector3::zero()}) {
        for (const Vector3& forward : {Vector3::up(), Vector3::down()}) {
            const Quaternion q = Quaternion::LookRotation(forward * 2.0f, up);
            ExpectUnit(q);
            // Only the aim is checked: such an up vector says nothing about the roll around it.
            ExpectNear(q * Vector3::forward(), forward);
        }
    }
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoAnother) {
    // Opposite directions have a zero cross product and so give no axis; the turn must then pick
    // one at right angles. Parallel ones, such as (1, 1, 0) and (2, 2, 0), need no turn at all.
    const Vector3 pairs[][2] = {
        {Vector3::right(), Vector3::up()},     {{1, 2, 3}, {-3, 0, 1}},
        {Vector3::forward(), Vector3::back()}, {Vector3::up(), {0, -4, 0}},
        {Vector3::right(), Vector3::left()},   {{1, 1, 0}, {2, 2, 0}},
    };
    for (const auto& [from, to] : pairs) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        ExpectUnit(q);
        ExpectNear(q * from.normalized(), to.normalized());
    }
    // The smallest turn: an axis at right angles to both is left alone.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
               Vector3::up());
    // Zero has no direction to turn from, so nothing is turned.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, AngleAxis) {
    // The axis is normalized first; used as it stands, its length of 3 would spoil the unit
    // quaternion.
    ExpectSameRotation(Quaternion::AngleAxis(90, {0, 3, 0}), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::AngleAxis(-90, Vector3::right()), Quaternion::Euler(-90, 0, 0));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());

    float angle = 0;
    Vector3 axis;
    // A negative angle comes back positive about the opposite axis.
    Quaternion::AngleAxis(-90, Vector3::up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-4f);
    ExpectNear(axis, Vector3::down());
    // An angle above 180 is kept, not shortened to 110 about the opposite axis.
    Quaternion::AngleAxis(250, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 250.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    // Without a turn any axis would do; a fixed one keeps the output defined.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionTest, AngleIsTheShorterTurn) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    // The same rotation with every sign flipped. Its dot product with yaw90 is -1, so the sign
    // must be ignored or the angle would come out as 360.
    const Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw90), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 70)),
                40.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(yaw90, negated), 0.0f);
    // Half of 0.01 degrees has a cosine only about 4e-9 below 1, less than a float can show, so so
    // small a turn is reported as exactly 0.
    EXPECT_EQ(Quaternion::Angle(yaw90, Quaternion::Euler(0, 90.01f, 0)), 0.0f);
}

TEST(QuaternionTest, BlendsTakeTheShorterWay) {
    using Blend = Quaternion (*)(const Quaternion&, const Quaternion&, float);
    // Both blends share one signature, so the same expectations run on each through a function
    // pointer.
    for (Blend blend : {&Quaternion::Lerp, &Quaternion::Slerp}) {
        const Quaternion a = Quaternion::identity();
        // Turning by 270 is the same as by -90, so halfway is -45. Without flipping one sign the
        // blend would take the long way and reach 135.
        const Quaternion b = Quaternion::Euler(0, 270, 0);
        const Quaternion halfway = blend(a, b, 0.5f);
        ExpectUnit(halfway);
        ExpectSameRotation(halfway, Quaternion::Euler(0, -45, 0));
        // Factors outside 0 to 1 are clamped to the ends.
        ExpectSameRotation(blend(a, b, 2.0f), b);
        ExpectSameRotation(blend(a, b, -1.0f), a);
    }
}

TEST(QuaternionTest, SlerpTurnsAtAnEvenRate) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    // The turn spans 120 degrees, so a quarter of it adds 30 and reaches 40, and a factor of 1.5
    // adds 180 and reaches 190. Blending the components linearly and normalizing covers only about
    // 27.8 degrees in the first quarter.
    const Quaternion b = Quaternion::Euler(0, 130, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 40, 0));
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 190, 0));
    // Nearly equal rotations take the linear path without dividing by sin(0).
    const Quaternion near = Quaternion::Euler(0, 10.001f, 0);
    ExpectSameRotation(Quaternion::Slerp(a, near, 0.5f), Quaternion::Euler(0, 10.0005f, 0));
    // Lerp is not even: at a quarter of a 120 degree turn it lags behind slerp.
    EXPECT_GT(std::fabs(Quaternion::Angle(Quaternion::Lerp(a, b, 0.25f), a) - 30.0f), 0.5f);
}

TEST(QuaternionTest, RotateTowardsStopsAtTheTarget) {
    const Quaternion from = Quaternion::Euler(0, 20, 0);
    const Quaternion to = Quaternion::Euler(0, 110, 0);
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 50, 0));
    // The gap is 90 degrees; the extra half degree keeps rounding in the measured angle from
    // deciding the result. The target is returned as it is, hence the exact comparison.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90.5f), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    // With no gap left, a step divided by the angle would be 0 / 0. The target must come back even
    // for a zero or negative step.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 0), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, -5), to);
}

TEST(QuaternionTest, InverseAndNormalize) {
    const Quaternion q = Quaternion::Euler(30, -60, 110);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    // The length is 5, so the components become 3 / 5 and 4 / 5.
    const Quaternion n = Quaternion::Normalize({0, 3, 0, 4});
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    // All zeros cannot be scaled to unit length, so the identity stands in for NaN.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(QuaternionTest, TextForm) {
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace mm
