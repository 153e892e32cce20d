/*
 * Steps coins through frames of 0.01 s to check their bobbing and turning, and checks which
 * visitor overload each coin kind reports to. The movement test runs twice, with and without a
 * visual child, and follows whichever transform is supposed to move.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/HeadlessRunner.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "tests/support/RecordingVisitor.h"

namespace mm::game {
namespace {

// With a visual child, the child bobs and turns and the coin (with its trigger) stays still;
// without one the coin moves itself.
class CoinBobbingTest : public ::testing::TestWithParam<bool> {};

TEST_P(CoinBobbingTest, BobsAroundWhereItStandsAtItsFirstUpdateAndTurnsEvery144Seconds) {
    const bool withVisual = GetParam();
    HeadlessRunner runner(0.01);
    auto& object = SceneObject::Create("Cheese");
    // The coin exists before its visual child and before it is moved, so it has to look for both
    // at its first update and not when it is added.
    object.AddComponent<CoinBehavior>();
    Transform& moving = withVisual
                            ? object.AddChild(SceneObject::CreateDetached("Visual")).GetTransform()
                            : object.GetTransform();
    // Moved after creation, as the builder moves new coins into their container.
    object.GetTransform().SetPosition(Vector3(1, 2, 3));

    // Both start values lie outside the coin's range, so the first frame replaces them.
    float lowest = 10;
    float highest = -10;
    for (int frame = 0; frame < 144; ++frame) {
        runner.Step();
        const Vector3 at = moving.Position();
        EXPECT_FLOAT_EQ(at.x, 1);
        EXPECT_FLOAT_EQ(at.z, 3);
        // Frame 71 is the 72nd step, half of 144. At 360 / 144 = 2.5 degrees a frame the coin has
        // turned by 180 degrees, the largest angle Quaternion::Angle can return.
        if (frame == 71) {
            EXPECT_GT(Quaternion::Angle(moving.Rotation(), Quaternion::identity()), 179.0f);
        }
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        if (withVisual) {
            EXPECT_EQ(object.GetTransform().Position(), Vector3(1, 2, 3));
            EXPECT_EQ(object.GetTransform().Rotation(), Quaternion::identity());
        }
    }
    // The coin swings 0.1 to either side of its height of 2. The tolerance is needed because a
    // frame need not fall exactly on the turning point.
    EXPECT_NEAR(lowest, 1.9f, 1e-3f);
    EXPECT_NEAR(highest, 2.1f, 1e-3f);
    // 144 frames of 0.01 s: one whole turn.
    EXPECT_LT(Quaternion::Angle(moving.Rotation(), Quaternion::identity()), 1.0f);
}

// Bool() supplies false and true, which appear in the test names as "Itself" and "Child".
INSTANTIATE_TEST_SUITE_P(Visuals, CoinBobbingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Child" : "Itself"; });

TEST(CoinBehaviorTest, EachKindVisitsItsOwnOverload) {
    HeadlessRunner runner;
    test::RecordingVisitor visitor;
    // The text in parentheses is the object's name. A kind that used the Accept of CoinBehavior
    // unchanged would be reported as "CoinBehavior(Slow)", for example, instead of under its own
    // type.
    SceneObject::Create("Plain").AddComponent<CoinBehavior>().Accept(visitor);
    SceneObject::Create("Invincible").AddComponent<CoinInvincible>().Accept(visitor);
    SceneObject::Create("Slow").AddComponent<CoinSlowMotion>().Accept(visitor);
    SceneObject::Create("Multiplier").AddComponent<CoinMultiplier>().Accept(visitor);

    EXPECT_EQ(visitor.Reports,
              (std::vector<std::string>{"CoinBehavior(Plain)", "CoinInvincible(Invincible)",
                                        "CoinSlowMotion(Slow)", "CoinMultiplier(Multiplier)"}));
}

}  // namespace
}  // namespace mm::game
