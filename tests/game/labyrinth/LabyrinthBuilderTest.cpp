/*
 * Drives the builder through its settings, restarts and generation calls, then inspects the chain
 * of boxes and the objects placed in them. Settings go in first, RestartBuilder lays empty boxes,
 * and GenerateLabyrinth appends one more, or GeneratePathObjects fills a chosen box. The chain
 * runs from oldest to newest towards -z. Positions are random within bounds, so the tests check
 * ranges over many runs, or sizes that leave a single outcome.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/collidables/CoinBehavior.h"
#include "game/helpers/ApplicationError.h"
#include "tests/game/labyrinth/LabyrinthTestFixture.h"
#include "tests/support/RecordingVisitor.h"

namespace mm::game {
namespace {

using test::LabyrinthTemplates;

class LabyrinthBuilderTest : public test::LabyrinthTestFixture {
protected:
    std::shared_ptr<const JsonTemplate> EmptyBox(float length) {
        return templates.Make(templates.Box("Box" + std::to_string(length), length, {}));
    }

    // A 12-long box with one 6-long container of `type` at its middle, turned by `yaw`.
    std::shared_ptr<const JsonTemplate> BoxWithContainer(const std::string& type, float yaw = 0) {
        auto box = templates.Box("Boxed", 12, {{0, 6, type}});
        // The turn is written into the JSON before Make, so each box made from the template has
        // it.
        box["children"][0]["transform"]["rotation"] = {0, yaw, 0};
        return templates.Make(box);
    }

    // Replaces all three lists at once. Coins and bonuses are filled too, because extended
    // obstacles need a coin and bonus slots need a group; `depth` is the obstacle's size along the
    // container.
    void UseObstacle(float depth) {
        FactorySettings factory;
        factory.Obstacles =
            One(templates.Make(templates.PathObject("Toadstool", "Toadstool", depth)));
        factory.Coins = One(templates.Make(LabyrinthTemplates::Coin("Cheese")));
        factory.Bonuses =
            One(templates.Make(LabyrinthTemplates::CoinGroup("Combo", "CoinCombo4", 3)));
        builder.ChangeFactorySettings(std::move(factory));
    }

    float RunwayOfChain() const {
        float length = 0;
        for (LabyrinthBox* box : Chain()) {
            length += box->LocalLengthOnZ();
        }
        return length;
    }
};

TEST_F(LabyrinthBuilderTest, RestartLeavesOneEmptyBoxAtTheOrigin) {
    // The container could take any path object, so an empty result shows that the restart itself
    // places none.
    builder.ChangeBuilderSettings(Boxes(One(BoxWithContainer("AllPathObjects"))));
    builder.RestartBuilder(1);
    ASSERT_EQ(Chain().size(), 1u);
    EXPECT_EQ(Chain()[0]->GetTransform().Position(), Vector3::zero());
    EXPECT_TRUE(Chain()[0]->GetPathObjects().empty());
}

TEST_F(LabyrinthBuilderTest, RestartStopsOnceTheRunwayReaches120) {
    builder.ChangeBuilderSettings(Boxes(One(EmptyBox(30))));
    builder.RestartBuilder(10);
    // Ten boxes are asked for, but four of 30 already make 120. The next restart drops those four
    // and stops at its own count of 2, with a runway of 60.
    EXPECT_EQ(Chain().size(), 4u);
    builder.RestartBuilder(2);
    EXPECT_EQ(Chain().size(), 2u);
}

TEST_F(LabyrinthBuilderTest, TheOldestBoxGoesOnlyOnceTheRunwayHasReached120) {
    builder.ChangeBuilderSettings(Boxes(One(EmptyBox(40))));
    builder.RestartBuilder(3);
    // Kept for comparing addresses only: the box may be destroyed by the next call, so it must not
    // be dereferenced after it.
    LabyrinthBox* oldest = Chain()[0];
    builder.GenerateLabyrinth(0, 0);
    const auto chain = Chain();
    // Three boxes of 40 reach 120 exactly, which is enough for the oldest to go as the new one
    // comes, so the count stays at 3.
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_EQ(std::count(chain.begin(), chain.end(), oldest), 0);

    builder.RestartBuilder(2);
    // The two boxes from the restart stay 40 long; the new settings apply to boxes made from here
    // on. The runway becomes 40 + 40 + 39.9 = 119.9, just short of the limit, so the next call
    // adds a fourth box and drops none.
    builder.ChangeBuilderSettings(Boxes(One(EmptyBox(39.9f))));
    builder.GenerateLabyrinth(0, 0);
    ASSERT_FLOAT_EQ(builder.RunwayLength(), 119.9f);
    builder.GenerateLabyrinth(0, 0);
    EXPECT_EQ(Chain().size(), 4u);
}

TEST_F(LabyrinthBuilderTest, FlippedBoxesStillChainAlongOneLineWithTheirTriggersAhead) {
    // A fixed seed makes the box draws and flips the same on each run.
    Random::InitState(7);
    // Two different lengths make the spacing vary, so a builder that used a single box's length
    // for it would be caught.
    builder.ChangeBuilderSettings(Boxes({{EmptyBox(30), 1}, {EmptyBox(31), 1}}));
    builder.RestartBuilder(1);
    int flips = 0;
    for (int i = 0; i < 40; ++i) {
        builder.GenerateLabyrinth(0, 0);
        const auto chain = Chain();
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const Vector3 a = chain[k - 1]->GetTransform().Position();
            const Vector3 b = chain[k]->GetTransform().Position();
            EXPECT_NEAR(b.x, 0, 1e-3f);
            EXPECT_NEAR(b.y, 0, 1e-3f);
            // Positions are box centres, so neighbours lie half of each length apart: a 30 next to
            // a 31 gives 30.5.
            const float spacing =
                (chain[k - 1]->LocalLengthOnZ() + chain[k]->LocalLengthOnZ()) * 0.5f;
            EXPECT_NEAR(a.z - b.z, spacing, 1e-3f);
        }
        LabyrinthBox& newest = *chain.back();
        flips += newest.Rotated() ? 1 : 0;
        const Transform& transform = newest.GetTransform();
        // The centre is taken to world space and made relative to the box, so one expected value
        // holds for flipped and unflipped boxes alike.
        const Vector3 trigger =
            transform.TransformPoint(newest.GetComponent<BoxCollider>()->Center()) -
            transform.Position();
        EXPECT_NEAR(trigger.z, 0.4f, 1e-4f) << "entry trigger moved";
    }
    // The wide bounds show that both orientations turn up in 40 boxes without tying the test to an
    // exact count.
    EXPECT_GT(flips, 5);
    EXPECT_LT(flips, 35);
}

TEST_F(LabyrinthBuilderTest, SlotCentresAndTheirJitterStayInsideTheSlots) {
    UseObstacle(2);
    builder.ChangeBuilderSettings(Boxes(One(BoxWithContainer("ObstacleOnly"))));
    builder.RestartBuilder(1);
    // Lowest and highest z of each slot. They start the wrong way round, at 10 and -10, so the
    // first object sets both.
    float spread[2][2] = {{10, -10}, {10, -10}};
    for (int run = 0; run < 200; ++run) {
        builder.GeneratePathObjects(*Chain()[0], 1, 1);
        const auto placed = Chain()[0]->GetPathObjects();
        // Filling a box adds to what it already holds, so the total grows by two per run and the
        // newest pair is at the end.
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(2 * (run + 1)));
        for (int slot = 0; slot < 2; ++slot) {
            // Slot 0 is the first of the newest pair and has the larger z.
            const float z = placed[placed.size() - 2 + slot]->GetTransform().Position().z;
            spread[slot][0] = std::min(spread[slot][0], z);
            spread[slot][1] = std::max(spread[slot][1], z);
        }
    }
    // Slots of 3 around z = 1.5 and -1.5; an object 1 deep each side moves by up to 0.5.
    EXPECT_GE(spread[0][0], 1.0f);
    EXPECT_LE(spread[0][1], 2.0f);
    EXPECT_GE(spread[1][0], -2.0f);
    EXPECT_LE(spread[1][1], -1.0f);
    // A slot leaves 1.0 of room in all. Covering more than 0.8 of it in 200 runs shows that the
    // objects really spread and do not stay near the centre.
    EXPECT_GT(spread[0][1] - spread[0][0], 0.8f);
    EXPECT_GT(spread[1][1] - spread[1][0], 0.8f);
    // No warning means that no object was refused as too big for its slot.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LabyrinthBuilderTest, AnObjectTooDeepForItsSlotIsRetriedUntilTheFillFails) {
    UseObstacle(4);
    builder.ChangeBuilderSettings(Boxes(One(BoxWithContainer("ObstacleOnly"))));
    builder.RestartBuilder(1);
    try {
        // Two obstacles split the 6-long container into slots of 3. An obstacle 4 deep leaves (3 -
        // 4) / 2 = -0.5 on each side, so each attempt must fail.
        builder.GeneratePathObjects(*Chain()[0], 2, 0);
        ADD_FAILURE() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_STREQ(e.what(), "Cannot Generate Obstacles");
    }
    // One warning per failed attempt, 100 in all, before the fill gives up.
    ASSERT_EQ(warnings.size(), 100u);
    EXPECT_NE(warnings[0].find("maxOffset=-0.5. Obstacle is too big to fit without colliding "
                               "with other obstacles."),
              std::string::npos)
        << warnings[0];
    // The fixture puts all messages other than warnings into `errors`, so the abort message is
    // counted by its text, not by the list's size.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& m) {
                                return m.find(
                                           "Too many Retries. Aborting PathObject "
                                           "generation.") != std::string::npos;
                            }),
              1);
}

TEST_F(LabyrinthBuilderTest, OnlyZeroWeightBoxesCannotBePlaced) {
    // The list is not empty, but its one entry has weight 0 and can't be drawn; that ends in an
    // error, not a missing box.
    builder.ChangeBuilderSettings(Boxes(One(EmptyBox(30), 0)));
    try {
        builder.GenerateLabyrinth(1, 1);
        ADD_FAILURE() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_STREQ(e.what(), "Cannot Generate LabyrinthBox");
    }
}

TEST_F(LabyrinthBuilderTest, TheCoinOfAnExtendedObstacleTurnsWithItIntoTheContainer) {
    UseObstacle(1);
    builder.ChangeBuilderSettings(Boxes(One(BoxWithContainer("AllPathObjects", 90))));
    builder.RestartBuilder(1);
    builder.GeneratePathObjects(*Chain()[0], 1, 0);
    const auto placed = Chain()[0]->GetPathObjects();
    // The coin is a child of its obstacle and does not count as a path object of its own.
    ASSERT_EQ(placed.size(), 1u);
    const Transform& obstacle = placed[0]->GetTransform();
    ASSERT_EQ(obstacle.ChildCount(), 1);
    // The coin sits 0.085 beside the toadstool across the container: along world z here.
    const Vector3 offset = obstacle.GetChild(0).Position() - obstacle.Position();
    EXPECT_NEAR(offset.x, 0, 1e-4f);
    EXPECT_NEAR(offset.y, 0.43f, 1e-4f);
    // The coin may be on either side of the obstacle, so the distance is checked without its sign.
    EXPECT_NEAR(std::abs(offset.z), 0.085f, 1e-4f);
    // One slot over the whole container: its jitter along the container runs along world x.
    EXPECT_NEAR(obstacle.Position().z, 0, 1e-4f);
    // A single slot is the whole 6-long container, and an obstacle 1 deep leaves (6 - 1) / 2 = 2.5
    // each way.
    EXPECT_LE(std::abs(obstacle.Position().x), 2.5f);
}

TEST_F(LabyrinthBuilderTest, AcceptVisitsTheActiveCoinsOfEveryBox) {
    test::RecordingVisitor visitor;
    // A builder that has no boxes yet must accept a visitor and report nothing.
    builder.Accept(visitor);
    EXPECT_TRUE(visitor.Reports.empty());

    UseObstacle(1);
    builder.ChangeBuilderSettings(Boxes(One(BoxWithContainer("CoinOnly"))));
    builder.RestartBuilder(1);
    builder.GenerateLabyrinth(0, 2);
    const auto coins = Chain().back()->GetComponentsInPathObjects<CoinBehavior>(false);
    // Two bonuses of three coins each; with one switched off below, five remain to be visited.
    ASSERT_EQ(coins.size(), 6u);
    coins[4]->GetSceneObject().SetActive(false);

    builder.Accept(visitor);
    EXPECT_EQ(visitor.Reports.size(), 5u);
}

}  // namespace
}  // namespace mm::game
