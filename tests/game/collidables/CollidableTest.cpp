/*
 * Checks which contacts use up a coin's trigger report and how a visitor is handed down a
 * hierarchy. The fixture names one sphere collider as the visitor's mouse and keeps a second as a
 * stranger. Tests pass them straight to OnTriggerEnter, so no physics step is involved.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/SphereCollider.h"
#include "game/collidables/CoinBehavior.h"
#include "game/run/MouseTrapHammerBehavior.h"
#include "tests/support/RecordingVisitor.h"

namespace mm::game {
namespace {

class CollidableTest : public ::testing::Test {
protected:
    CollidableTest() {
        auto& mouse = SceneObject::Create("Mouse");
        visitor.Mouse = &mouse.AddComponent<SphereCollider>();
        other = &SceneObject::Create("Leaf").AddComponent<SphereCollider>();
    }

    // The collider was created as a non-const component, so casting away const here is well
    // defined.
    Collider& MouseCollider() { return const_cast<Collider&>(*visitor.Mouse); }

    HeadlessRunner runner;
    test::RecordingVisitor visitor;
    Collider* other = nullptr;
};

TEST_F(CollidableTest, OnlyTheMouseUsesUpTheSingleTriggerReport) {
    auto& coin = SceneObject::Create("Cheese").AddComponent<CoinBehavior>();
    coin.Accept(&visitor);

    coin.OnTriggerEnter(*other);
    EXPECT_FALSE(coin.Triggered());
    coin.OnTriggerEnter(MouseCollider());
    coin.OnTriggerEnter(MouseCollider());
    coin.OnTriggerEnter(*other);

    EXPECT_TRUE(coin.Triggered());
    // Four contacts leave two reports, so a coin that reported each contact would fail here.
    EXPECT_EQ(visitor.Reports, (std::vector<std::string>{"Trigger(Cheese)", "Trigger(Cheese)"}));
}

TEST_F(CollidableTest, AcceptReachesInactiveCollidablesBelow) {
    auto& trap = SceneObject::Create("Trap");
    auto& hammerObject = SceneObject::Create("Hammer", &trap.GetTransform());
    auto& hammer = hammerObject.AddComponent<MouseTrapHammerBehavior>();
    // Off while Accept runs: a search of active objects alone would miss the hammer.
    hammerObject.SetActive(false);
    auto& root = trap.AddComponent<CoinBehavior>();

    root.Accept(&visitor);
    hammerObject.SetActive(true);

    EXPECT_EQ(hammer.CollisionVisitor(), &visitor);
    EXPECT_EQ(root.CollisionVisitor(), &visitor);
}

}  // namespace
}  // namespace mm::game
