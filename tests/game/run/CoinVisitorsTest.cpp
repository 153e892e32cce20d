/*
 * Checks how three visitors react to coins: one counts the combo, one works out the points of a
 * coin, and one raises timed effects. The coins are bare scene objects told apart by type and
 * position, and a test hands a visitor to their Accept itself instead of running a mouse into
 * them. The fixture's combo visitor lives for one test, and its runner supplies the frames that
 * let a countdown pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "game/run/ActionVisitor.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/ComboVisitor.h"
#include "game/run/PointsVisitor.h"

namespace mm::game {
namespace {

class Host : public Component {};

class CoinVisitorsTest : public ::testing::Test {
protected:
    CoinVisitorsTest() { Log::SetConsoleEnabled(false); }
    ~CoinVisitorsTest() override { Log::SetConsoleEnabled(true); }

    template <class Coin = CoinBehavior>
    Coin& MakeCoin(float z, float x = 0) {
        auto& object = SceneObject::Create("Coin");
        object.GetTransform().SetPosition({x, 0, z});
        return object.AddComponent<Coin>();
    }

    // Collects `coin` as the run does: the hit, then the walk over the coins still lying there.
    void Collect(CoinBehavior& coin, const std::vector<CoinBehavior*>& lying) {
        // The mark has to be set before the walk, since `lying` still holds coins already taken
        // and an unmarked one ahead of the last hit counts as run past.
        coin.SetTriggered(true);
        combo.CurrentHit(coin);
        for (CoinBehavior* other : lying) {
            other->Accept(combo);
        }
    }

    HeadlessRunner runner{1.0 / 50};
    ComboVisitor combo;
};

TEST_F(CoinVisitorsTest, CoinsInARowCountAndASkippedOneRestartsTheCombo) {
    // The run goes towards negative z, so the coin at -10 is met first and the one at -14 last.
    CoinBehavior& a = MakeCoin(-10);
    CoinBehavior& b = MakeCoin(-12);
    CoinBehavior& c = MakeCoin(-14);
    CoinBehavior& beside = MakeCoin(-14, 0.8f);
    const std::vector<CoinBehavior*> all = {&a, &b, &c, &beside};
    Collect(a, all);
    EXPECT_EQ(combo.Count(), 1);
    Collect(b, all);
    EXPECT_EQ(combo.Count(), 2);
    Collect(c, all);  // the coin beside the path at the same z does not break it
    EXPECT_EQ(combo.Count(), 3);

    // The marks are cleared along with the count; otherwise b would still pass for a taken coin
    // and skipping it below would not restart the combo.
    combo.Reset();
    for (CoinBehavior* coin : all) {
        coin->SetTriggered(false);
    }
    Collect(a, all);
    Collect(c, all);  // b at -12 was run past
    EXPECT_EQ(combo.Count(), 1);
    CoinBehavior& d = MakeCoin(-16);
    Collect(d, {&b, &d});  // the combo now starts at -14: b lies behind it
    EXPECT_EQ(combo.Count(), 2);
}

TEST_F(CoinVisitorsTest, ACoinTakenEarlierInTheFrameIsNotMissed) {
    CoinBehavior& a = MakeCoin(-8);
    CoinBehavior& b = MakeCoin(-10);
    CoinBehavior& c = MakeCoin(-12);
    const std::vector<CoinBehavior*> all = {&a, &b, &c};
    // No frame is stepped between the three hits, so a and b are still walked over when c is
    // taken.
    Collect(a, all);
    Collect(b, all);
    Collect(c, all);  // b is destroyed only at the end of the frame
    EXPECT_EQ(combo.Count(), 3);
}

TEST_F(CoinVisitorsTest, TheMultiplierMultipliesEveryCoinUntilItsCountdownEnds) {
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
    // Both callbacks write to one list so that their order is checked as well; -1 and -2 mark on
    // and off because the countdown itself reports 2, 1 and 0.
    std::vector<int> reports;
    PointsVisitor points(
        host, [&](bool active) { reports.push_back(active ? -1 : -2); },
        [&](int left) { reports.push_back(left); });
    auto& multiplier = MakeCoin<CoinMultiplier>(0);
    multiplier.Time = 2;
    multiplier.Accept(points);
    // Value() is that of the last coin and not a sum. The multiplier coin already doubles itself,
    // 3 x 2 = 6, and the plain coin after it gives 1 x 2 = 2.
    EXPECT_EQ(points.Value(), 6);
    MakeCoin(0).Accept(points);
    EXPECT_EQ(points.Value(), 2);
    MakeCoin<CoinInvincible>(0).Accept(points);
    EXPECT_EQ(points.Value(), 6);
    // 110 steps of 1/50 s make 2.2 s, just past the 2 s countdown, so the next special coin is
    // back to 3.
    runner.Step(110);
    EXPECT_EQ(reports, (std::vector<int>{-1, 2, 1, 0, -2}));
    MakeCoin<CoinSlowMotion>(0).Accept(points);
    EXPECT_EQ(points.Value(), 3);

    multiplier.Accept(points);
    // The multiplier has just been started again, so a plain coin worth 1 shows that Reset ends it
    // without waiting for the countdown.
    points.Reset();
    MakeCoin(0).Accept(points);
    EXPECT_EQ(points.Value(), 1);
}

TEST_F(CoinVisitorsTest, OnlyTimedCoinsRaiseTheirEffects) {
    ActionVisitor actions;
    std::vector<float> invincible;
    std::vector<float> slow;
    actions.Invincible().AddListener([&](float s) { invincible.push_back(s); });
    actions.SlowMotion().AddListener([&](float s) { slow.push_back(s); });
    MakeCoin(0).Accept(actions);
    MakeCoin<CoinMultiplier>(0).Accept(actions);
    auto& shield = MakeCoin<CoinInvincible>(0);
    shield.Time = 4;
    shield.Accept(actions);
    MakeCoin<CoinSlowMotion>(0).Accept(actions);
    EXPECT_EQ(invincible, std::vector<float>{4});
    // The slow motion coin keeps the Time it was created with, which is where the 7 comes from.
    EXPECT_EQ(slow, std::vector<float>{7});
}

}  // namespace
}  // namespace mm::game
