/*
 * Checks how the distance run selects the milestone in force. Each milestone's Distance is where
 * it ends, so a milestone starts where the one before it ends. UpdateDistanceNewMilestoneCheck
 * adds a step and moves on by at most one milestone, and Reset puts both index and distance at the
 * start of a chosen one. SetMilestones has to come before any reading, as missing milestones
 * throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/run/RunProgress.h"

namespace mm::game {
namespace {

// Only name and distance are set, which is all that switching needs.
std::vector<std::shared_ptr<const Milestone>> Milestones(std::vector<int> distances) {
    std::vector<std::shared_ptr<const Milestone>> list;
    for (int distance : distances) {
        auto milestone = std::make_shared<Milestone>();
        milestone->Name = "M" + std::to_string(distance);
        milestone->Distance = distance;
        list.push_back(std::move(milestone));
    }
    return list;
}

// Returns the progress with its milestones set but not yet reset; `unit` is the length that counts
// as one unit of distance.
RunProgress Progress(std::vector<int> distances, float unit = 1.0f) {
    RunProgress progress(unit);
    progress.SetMilestones(Milestones(std::move(distances)));
    return progress;
}

TEST(RunProgressTest, SwitchesOneMilestoneWhenItsDistanceIsReached) {
    RunProgress progress = Progress({5, 30});
    progress.Reset(0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(progress.UpdateDistanceNewMilestoneCheck()) << "unit " << i;
    }
    // The fifth unit reaches the first distance, 5, exactly, and that already counts as reached.
    EXPECT_TRUE(progress.UpdateDistanceNewMilestoneCheck());
    EXPECT_EQ(progress.GetCurrentMilestone().Distance, 30);
    EXPECT_FLOAT_EQ(progress.RunDistance(), 5);
    for (int i = 6; i < 30; ++i) {
        EXPECT_FALSE(progress.UpdateDistanceNewMilestoneCheck()) << "unit " << i;
    }
    // Past the last milestone every call says so and the last stays in force.
    EXPECT_TRUE(progress.UpdateDistanceNewMilestoneCheck());
    EXPECT_TRUE(progress.UpdateDistanceNewMilestoneCheck(100.0f));
    EXPECT_EQ(progress.MilestoneIndex(), 1);
}

TEST(RunProgressTest, ALongStepPassesOnlyOneMilestone) {
    RunProgress progress = Progress({2, 4, 6});
    progress.Reset(0);
    // A step of 10 lies beyond all three distances but moves the index only from 0 to 1; a step of
    // zero length is then enough for the next switch.
    EXPECT_TRUE(progress.UpdateDistanceNewMilestoneCheck(10.0f));
    EXPECT_EQ(progress.MilestoneIndex(), 1);
    EXPECT_TRUE(progress.UpdateDistanceNewMilestoneCheck(0.0f));
    EXPECT_EQ(progress.MilestoneIndex(), 2);
}

TEST(RunProgressTest, ResetClampsAndCountsFromTheStartOfTheLevel) {
    struct Case {
        int StartAt;
        int Index;
        float Distance;
    };
    // Starting at index 2 means starting where index 1 ends, at 30. An index of 7 is clamped to
    // the last and -3 to the first.
    const std::vector<Case> cases = {{7, 2, 30}, {1, 1, 5}, {0, 0, 0}, {-3, 0, 0}};
    RunProgress progress = Progress({5, 30, 60});
    for (const Case& c : cases) {
        progress.UpdateDistanceNewMilestoneCheck(3.0f);
        progress.Reset(c.StartAt);
        EXPECT_EQ(progress.MilestoneIndex(), c.Index) << "Reset(" << c.StartAt << ")";
        EXPECT_FLOAT_EQ(progress.RunDistance(), c.Distance) << "Reset(" << c.StartAt << ")";
    }
}

TEST(RunProgressTest, DistancesCountInUnitsAndTheLayoutSeesWholeUnits) {
    RunProgress progress = Progress({100}, 2.0f);
    progress.Reset(0);
    progress.UpdateDistanceNewMilestoneCheck(5.0f);
    // A given length is divided by the unit, 5 / 2 = 2.5, while a call without an argument adds
    // one whole unit whatever its size.
    EXPECT_FLOAT_EQ(progress.RunDistance(), 2.5f);
    progress.UpdateDistanceNewMilestoneCheck();
    EXPECT_FLOAT_EQ(progress.RunDistance(), 3.5f);
    progress.UpdateDistanceNewMilestoneCheck(8.8f);
    EXPECT_FLOAT_EQ(progress.RunDistance(), 7.9f);

    // "L_02_11" gives an obstacle at even distances only: 7.9 must read as 7, not 8.
    auto alternating = std::make_shared<Milestone>();
    alternating->Distance = 100;
    alternating->Properties = "L_02_11";
    // Setting new milestones keeps the distance run, so the layout is read at 7.9.
    progress.SetMilestones({alternating});
    EXPECT_EQ(progress.GetCurrentMilestoneProperties().Obstacles(), 0);
    // 0.2 / 2 adds 0.1 and brings the distance to 8, which is even.
    progress.UpdateDistanceNewMilestoneCheck(0.2f);
    EXPECT_EQ(progress.GetCurrentMilestoneProperties().Obstacles(), 1);
}

TEST(RunProgressTest, MissingMilestonesAreReportedNotRead) {
    RunProgress empty(1.0f);
    empty.Reset(0);
    EXPECT_THROW(empty.UpdateDistanceNewMilestoneCheck(), std::logic_error);
    EXPECT_THROW(empty.GetCurrentMilestone(), std::logic_error);

    RunProgress progress(1.0f);
    // A null entry is accepted here and in Reset; the exception comes when the milestone is read.
    progress.SetMilestones({nullptr});
    progress.Reset(0);
    EXPECT_THROW(progress.GetCurrentMilestoneProperties(), std::logic_error);
    EXPECT_THROW(RunProgress(0.0f), std::invalid_argument);
}

}  // namespace
}  // namespace mm::game
