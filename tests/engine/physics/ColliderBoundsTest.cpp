/*
 * Checks the world-space box that a collider reports for its shape under position, rotation and
 * scale. Each case carries a transform, a function that attaches and sets up one collider, and the
 * expected box; the single test body places the object, calls that function and compares centre
 * and extents. No step is run, so the answer has to come without the simulation having moved
 * anything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

namespace mm::test {
namespace {

// Compares by component with a tolerance, because turning by 90 degrees leaves small rounding
// errors where exact zeros are expected.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct BoundsCase {
    // Used as the suffix of the test's name, so it must be unique within the suite and hold
    // nothing but letters, digits and underscores.
    const char* Name;
    Vector3 Scale;
    Vector3 EulerAngles;
    // Attaches the collider and returns it by reference. The lambdas spell out Collider& because a
    // deduced return type would be a value, not a reference to the component on the object.
    std::function<Collider&(SceneObject&)> Add;
    Vector3 Centre;
    // Half sizes in world space: a box 4 long on x has an extent of 2 there.
    Vector3 Extents;
};

class ColliderBoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

// On an object at (10, 0, 0), inactive: bounds answer for templates too.
TEST_P(ColliderBoundsTest, GivesTheWorldBoxOfTheShape) {
    const BoundsCase& box = GetParam();
    auto& object = SceneObject::Create("Shape");
    object.SetActive(false);
    object.GetTransform().SetPosition({10, 0, 0});
    object.GetTransform().SetLocalScale(box.Scale);
    object.GetTransform().SetEulerAngles(box.EulerAngles);
    // The collider is added after the transform is set, and the position of 10 on x is part of the
    // expected centre in each case.
    const Bounds bounds = box.Add(object).Bounds();
    ExpectNear(bounds.center, box.Centre);
    ExpectNear(bounds.extents, box.Extents);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderBoundsTest,
                         ::testing::Values(BoundsCase{"BoxTurnedAndScaled",
                                                      {2, 1, 1},
                                                      {0, 90, 0},
                                                      [](SceneObject& o) -> Collider& {
                                                          auto& c = o.AddComponent<BoxCollider>();
                                                          c.SetSize({1, 2, 4});
                                                          // Scaled by 2 on x, the size {1, 2, 4} becomes {2,
                                                          // 2, 4}, with halves {1, 1, 2}. The turn about y
                                                          // swaps x and z, giving {2, 1, 1}, and carries the
                                                          // centre's offset of 1 from z to x: 10 + 1 = 11.
                                                          c.SetCenter({0, 0, 1});
                                                          return c;
                                                      },
                                                      {11, 0, 0},
                                                      {2, 1, 1}},
                                           BoundsCase{"SphereTakesTheLargestScale",
                                                      {1, 3, 2},
                                                      {0, 0, 0},
                                                      [](SceneObject& o) -> Collider& {
                                                          auto& c =
                                                              o.AddComponent<SphereCollider>();
                                                          // The offset follows the scale of its own axis, 1 *
                                                          // 3 = 3 on y, while the radius of 0.5 takes the
                                                          // largest scale on all axes: 0.5 * 3 = 1.5.
                                                          c.SetCenter({0, 1, 0});
                                                          return c;
                                                      },
                                                      {10, 3, 0},
                                                      {1.5f, 1.5f, 1.5f}},
                                           BoundsCase{"CapsuleAlongZTurnedOntoX",
                                                      {1, 1, 1},
                                                      {0, 90, 0},
                                                      [](SceneObject& o) -> Collider& {
                                                          auto& c =
                                                              o.AddComponent<CapsuleCollider>();
                                                          c.SetDirection(CapsuleCollider::Axis::Z);
                                                          // The height includes the round ends: half of 3
                                                          // gives 1.5 along the length and the radius of 0.5
                                                          // across it. The turn about y brings the length from
                                                          // z onto x.
                                                          c.SetHeight(3);
                                                          return c;
                                                      },
                                                      {10, 0, 0},
                                                      {1.5f, 0.5f, 0.5f}},
                                           BoundsCase{"ShortCapsuleIsASphere",
                                                      {1, 2, 1},
                                                      {0, 0, 0},
                                                      [](SceneObject& o) -> Collider& {
                                                          auto& c =
                                                              o.AddComponent<CapsuleCollider>();
                                                          c.SetRadius(1);
                                                          // A height below the diameter of 2 cannot shrink the
                                                          // shape under its radius of 1, and the scale of 2 on
                                                          // y must not widen that radius.
                                                          c.SetHeight(1);
                                                          return c;
                                                      },
                                                      {10, 0, 0},
                                                      {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mm::test
