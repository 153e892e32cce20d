#pragma once

#include <string>

namespace mm {

// The animator triggers a selectable with the animation transition sets for its states.
struct AnimationTriggers {
    std::string NormalTrigger = "Normal";
    std::string HighlightedTrigger = "Highlighted";
    std::string PressedTrigger = "Pressed";
    std::string SelectedTrigger = "Selected";
    std::string DisabledTrigger = "Disabled";
};

}  // namespace mm
