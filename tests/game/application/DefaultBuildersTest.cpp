/*
 * Checks that a level's default builder holds one box, taken from the first milestone of its
 * stage's first level, whichever level is asked about. The fixture's store supplies a template for
 * each name a milestone lists, and the tests walk from story to stage to level to reach the
 * builders. Marking one name unknown then breaks one stage and leaves the other working.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/ObjectTemplate.h"
#include "game/application/DefaultBuilders.h"
#include "game/application/LevelPreset.h"
#include "game/application/StoryPreset.h"
#include "tests/game/application/FakeTemplateStore.h"

namespace mm::game {
namespace {

class DefaultBuildersTest : public ::testing::Test {
protected:
    test::FakeTemplateStore _store;
};

// Every level of a stage, in either story, starts on the stage's first box of its first level.
TEST_F(DefaultBuildersTest, EachStageStartsOnItsFirstBox) {
    const char* const firstBoxes[] = {"Forrest_00_1", "Box_0"};
    for (const auto& story : {StoryPreset::GetLatest(), StoryPreset::GetHighscore()}) {
        EXPECT_NO_THROW(DefaultBuilders::CheckEveryStage(*story));
        for (std::size_t s = 0; s < 2; ++s) {
            const IStagePreset& stage = *story->Stages()[s];
            const auto& firstEntry =
                stage.Levels()[0]->Milestones()[0]->Builder.LabyrinthObjects.front();
            for (const ILevelPreset* level : stage.Levels()) {
                const BuilderSettings settings = DefaultBuilders::GetDefaultBuilder(*level);
                ASSERT_EQ(settings.LabyrinthObjects.size(), 1u);
                // Compares the pointers, so the level must hold the very template of the stage's
                // first entry, not just one with the same name.
                EXPECT_EQ(settings.LabyrinthObjects[0].Data, firstEntry.Data);
                EXPECT_EQ(settings.LabyrinthObjects[0].Data->Name(), firstBoxes[s]);
                EXPECT_EQ(settings.LabyrinthObjects[0].Weight, 1);
            }
        }
    }
}

TEST_F(DefaultBuildersTest, AStageWithoutAFirstMilestoneIsAnError) {
    // Set before the first milestone is made, because a cached one would already have its
    // templates.
    _store.unknown = {"Stick"};
    const auto story = StoryPreset::GetLatest();
    EXPECT_THROW(DefaultBuilders::GetDefaultBuilder(*story->Stages()[0]->Levels()[4]),
                 std::logic_error);
    try {
        DefaultBuilders::CheckEveryStage(*story);
        ADD_FAILURE() << "no stage was found without its start box";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("stage 'Forrest'"), std::string::npos) << e.what();
    }
    // The second stage lists no "Stick", so its levels still get their start box.
    EXPECT_EQ(DefaultBuilders::GetDefaultBuilder(*story->Stages()[1]->Levels()[4])
                  .LabyrinthObjects[0]
                  .Data->Name(),
              "Box_0");
}

}  // namespace
}  // namespace mm::game
