/*
 * Finds the start box of a run by walking from a stage to its first level, that level's first
 * milestone and the first entry of its box list. Both public methods go through the same lookup,
 * so a story that passes the check can also give a box for each of its stages.
 */
#include "game/application/DefaultBuilders.h"

#include <stdexcept>
#include <string>

#include "game/application/ILevelPreset.h"
#include "game/application/IStagePreset.h"
#include "game/application/IStoryPreset.h"
#include "game/application/Milestone.h"

namespace mm::game {

BuilderSettings DefaultBuilders::GetDefaultBuilder(const ILevelPreset& preset) {
    return firstBox(preset.Stage());
}

void DefaultBuilders::CheckEveryStage(const IStoryPreset& story) {
    for (const IStagePreset* stage : story.Stages()) {
        // Only the possible exception matters here; the box itself is dropped.
        static_cast<void>(firstBox(*stage));
    }
}

BuilderSettings DefaultBuilders::firstBox(const IStagePreset& stage) {
    const auto levels = stage.Levels();
    const Milestone* first = nullptr;
    // The empty checks must come before front(), which is undefined on an empty range. The
    // milestone found may still be null, which the next test covers.
    if (!levels.empty() && !levels.front()->Milestones().empty()) {
        first = levels.front()->Milestones().front().get();
    }
    if (first == nullptr || first->Builder.LabyrinthObjects.empty()) {
        throw std::logic_error("ApplicationModel::GetDefaultBuilder: stage '" + stage.Name() +
                               "' needs a first level whose first milestone has a labyrinth box");
    }
    // The inner braces make a list of one entry, so the later boxes of the milestone are left out.
    return BuilderSettings{{first->Builder.LabyrinthObjects.front()}};
}

}  // namespace mm::game
