#pragma once

#include <map>
#include <string>

namespace mm::game {

// The game's content as compiled in: the milestone texts by name and the two story texts.
class BuiltInPresets {
public:
    BuiltInPresets() = delete;

    static const std::map<std::string, std::string>& MilestoneTexts();
    // Two stages of nine levels, one milestone each.
    static const std::string& LevelStoryText();
    // The same two stages with one endless level each that runs through ten milestones.
    static const std::string& HighscoreStoryText();
};

}  // namespace mm::game
