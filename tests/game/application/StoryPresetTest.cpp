/*
 * Compares the built-in stories with expected lists of target scores and milestone names.
 * ContentOf flattens a stage into plain LevelContent values, LevelStage and HighscoreStage
 * generate what those values should be, and ExpectStage sets the two side by side. The later tests
 * compare addresses instead of values, to tell which objects two stories share, which are made
 * anew, and whether owners and children refer to each other. The fixture holds a fake template
 * store, built before the test body asks for a story.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/application/LevelPreset.h"
#include "game/application/StagePreset.h"
#include "game/application/StoryHelper.h"
#include "game/application/StoryPreset.h"
#include "tests/game/application/FakeTemplateStore.h"

namespace mm::game {
namespace {

struct LevelContent {
    int target;
    std::vector<std::string> milestones;
};

// A missing milestone is turned into the text "null" here, so that it can be compared like a name
// and is never dereferenced.
std::vector<LevelContent> ContentOf(const IStagePreset& stage) {
    std::vector<LevelContent> levels;
    for (const ILevelPreset* level : stage.Levels()) {
        LevelContent content{level->TargetScore(), {}};
        for (const auto& milestone : level->Milestones()) {
            content.milestones.push_back(milestone ? milestone->Name : "null");
        }
        levels.push_back(content);
    }
    return levels;
}

void ExpectStage(const IStagePreset& stage, const std::string& name,
                 const std::vector<LevelContent>& expected) {
    EXPECT_EQ(stage.Name(), name);
    const auto levels = ContentOf(stage);
    // The loop below indexes both lists by the same i, so a difference in size has to end this
    // helper first. ASSERT leaves only the helper; the calling test goes on with its next stage.
    ASSERT_EQ(levels.size(), expected.size()) << name;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].target, expected[i].target) << name << " level " << i;
        EXPECT_EQ(levels[i].milestones, expected[i].milestones) << name << " level " << i;
        // The time is 30 for the nine-level and the endless stages alike, which is why
        // LevelContent has no field for it.
        EXPECT_EQ(stage.Levels()[i]->TargetTime(), 30) << name << " level " << i;
    }
}

// A char plus a std::string gives a string, so prefix 'F' and i = 3 make "F3". That level is then
// expected to have the target 500 and "F3" as its single milestone.
std::vector<LevelContent> LevelStage(char prefix) {
    const int targets[] = {150, 250, 400, 500, 600, 700, 800, 900, 1000};
    std::vector<LevelContent> levels;
    for (int i = 0; i < 9; ++i) {
        levels.push_back({targets[i], {prefix + std::to_string(i)}});
    }
    return levels;
}

// One level with the target -1 carries ten milestones, for example F0 to F9. That is one more than
// the nine-level stage uses.
std::vector<LevelContent> HighscoreStage(char prefix) {
    LevelContent endless{-1, {}};
    for (int i = 0; i < 10; ++i) {
        endless.milestones.push_back(prefix + std::to_string(i));
    }
    return {endless};
}

class StoryPresetTest : public ::testing::Test {
protected:
    test::FakeTemplateStore _store;
};

TEST_F(StoryPresetTest, LevelStoryHasNineLevelsPerStage) {
    const auto story = StoryPreset::GetLatest();
    ASSERT_EQ(story->Stages().size(), 2u);
    ExpectStage(*story->Stages()[0], "Forrest", LevelStage('F'));
    ExpectStage(*story->Stages()[1], "Cardboard", LevelStage('M'));
}

TEST_F(StoryPresetTest, HighscoreStoryHasOneEndlessLevelPerStage) {
    const auto story = StoryPreset::GetHighscore();
    ASSERT_EQ(story->Stages().size(), 2u);
    ExpectStage(*story->Stages()[0], "Forrest", HighscoreStage('F'));
    ExpectStage(*story->Stages()[1], "Cardboard", HighscoreStage('M'));
}

TEST_F(StoryPresetTest, StoriesAreNewButShareTheirMilestones) {
    const auto levels = StoryPreset::GetLatest();
    const auto again = StoryPreset::GetLatest();
    const auto highscore = StoryPreset::GetHighscore();
    // Both stories are still alive here, so different addresses really mean different stage
    // objects.
    EXPECT_NE(levels->Stages()[0], again->Stages()[0]);
    for (std::size_t stage = 0; stage < 2; ++stage) {
        const auto endless = highscore->Stages()[stage]->Levels()[0]->Milestones();
        // Level n of the nine-level story must hold the very milestone that stands at position n
        // of the endless level. The tenth endless milestone has no counterpart and is not
        // compared.
        for (std::size_t level = 0; level < 9; ++level) {
            const auto milestone = levels->Stages()[stage]->Levels()[level]->Milestones()[0];
            EXPECT_EQ(milestone, endless[level]) << stage << " " << level;
            EXPECT_EQ(milestone, again->Stages()[stage]->Levels()[level]->Milestones()[0]);
        }
    }
}

// The plain and the preset views are the same objects, and each refers back to its owner.
TEST_F(StoryPresetTest, ViewsAndOwnersAgree) {
    const auto story = StoryPreset::GetLatest();
    const IStory& plain = *story;
    for (std::size_t s = 0; s < story->Stages().size(); ++s) {
        const IStagePreset& stage = *story->Stages()[s];
        // The cast comes before the comparison because a base class pointer may differ in value
        // from the pointer to the whole object.
        EXPECT_EQ(plain.Stages()[s], static_cast<const IStage*>(&stage));
        EXPECT_EQ(&stage.Story(), story.get());
        // Going through IStage picks the plain Story(), while the line above uses the preset one;
        // both must lead to the same story.
        EXPECT_EQ(&static_cast<const IStage&>(stage).Story(), &plain);
        for (std::size_t l = 0; l < stage.Levels().size(); ++l) {
            const ILevelPreset& level = *stage.Levels()[l];
            EXPECT_EQ(static_cast<const IStage&>(stage).Levels()[l],
                      static_cast<const ILevel*>(&level));
            EXPECT_EQ(&level.Stage(), &stage);
        }
    }
}

TEST_F(StoryPresetTest, HelperFindsStagesAndLevelsByIdentity) {
    const auto story = StoryPreset::GetLatest();
    const auto other = StoryPreset::GetLatest();
    const IStagePreset& forrest = *story->Stages()[0];
    const IStagePreset& cardboard = *story->Stages()[1];
    EXPECT_EQ(StoryHelper::StageIndex(*story, forrest), 0);
    EXPECT_EQ(StoryHelper::StageIndex(*story, cardboard), 1);
    // The other story has an equal stage at index 1, yet the answer is -1: equal content is not
    // enough, the object itself must be in the story.
    EXPECT_EQ(StoryHelper::StageIndex(*story, *other->Stages()[1]), -1);
    for (int i = 0; i < 9; ++i) {
        // This form is given only the level and has to agree with the form that is also told the
        // stage.
        EXPECT_EQ(StoryHelper::LevelIndex(*cardboard.Levels()[i]), i);
        EXPECT_EQ(StoryHelper::LevelIndex(cardboard, *cardboard.Levels()[i]), i);
    }
    EXPECT_EQ(StoryHelper::LevelIndex(forrest, *cardboard.Levels()[3]), -1);
    EXPECT_EQ(StoryHelper::LevelIndex(cardboard, *other->Stages()[1]->Levels()[3]), -1);
}

TEST_F(StoryPresetTest, AMilestoneThatCannotBeMadeStandsAsNull) {
    // Set before the story is requested, since the milestones are looked up with it. F1 needs
    // "Stone" and F0 does not, so just the second level is affected.
    _store.unknown = {"Stone"};
    const auto story = StoryPreset::GetLatest();
    const auto forrest = ContentOf(*story->Stages()[0]);
    EXPECT_EQ(forrest[0].milestones, std::vector<std::string>{"F0"});
    // The level keeps one entry that is null. Its milestone list does not become empty, so code
    // that walks the milestones must expect null.
    EXPECT_EQ(forrest[1].milestones, std::vector<std::string>{"null"});
}

}  // namespace
}  // namespace mm::game
