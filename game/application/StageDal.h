#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mm::game {

// One unlocked stage of the saved progress. Matching with the story is by position; the name
// is stored for people reading the file.
struct StageDal {
    // The stage's preset name ("Forrest"); empty when the file had none.
    std::optional<std::string> Name;
    // The best score of each unlocked level, in level order; 0 for a level without a score.
    std::vector<int> Ls;

    // A newly unlocked stage: `name` with its first level unlocked.
    StageDal& Initialize(std::string name);

    bool operator==(const StageDal&) const = default;
};

}  // namespace mm::game
