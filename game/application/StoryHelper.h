#pragma once

namespace mm::game {

class IStory;
class IStage;
class ILevel;

// Positions of stages and levels in their lists, by object identity: a stage of another story
// object with the same content is not found.
class StoryHelper {
public:
    StoryHelper() = delete;

    // -1 when absent.
    static int StageIndex(const IStory& story, const IStage& stage);
    static int LevelIndex(const IStage& stage, const ILevel& level);
    static int LevelIndex(const ILevel& level);
};

}  // namespace mm::game
