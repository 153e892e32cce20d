/*
 * Finds the position of a stage or level by searching its parent's list for the object's address.
 */
#include "game/application/StoryHelper.h"

#include <algorithm>
#include <span>

#include "game/application/ILevel.h"
#include "game/application/IStage.h"
#include "game/application/IStory.h"

namespace mm::game {

namespace {

template <class T>
int IndexOf(std::span<const T* const> items, const T& item) {
    // Addresses are compared, not contents: in a list of a, b and c, passing c itself gives 2,
    // while a copy of c gives -1.
    const auto found = std::find(items.begin(), items.end(), &item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int StoryHelper::StageIndex(const IStory& story, const IStage& stage) {
    return IndexOf(story.Stages(), stage);
}

int StoryHelper::LevelIndex(const IStage& stage, const ILevel& level) {
    return IndexOf(stage.Levels(), level);
}

int StoryHelper::LevelIndex(const ILevel& level) {
    return LevelIndex(level.Stage(), level);
}

}  // namespace mm::game
