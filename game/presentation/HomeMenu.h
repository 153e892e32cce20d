#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/Menu.h"

namespace mm::game {

// The home scene's first menu, with the buttons into the level mode and the endless run.
//
// Scene contract: the buttons "Play" and "Run", each with its caption text directly under it;
// the active texts of the menu are keyed by their parents' names, so two texts under one parent
// stop the set-up with an error.
class HomeMenu : public Menu {
public:
    static constexpr const char* Play = "Play";
    static constexpr const char* Run = "Run";

    // Translates the captions and sets the action bar for the first menu: "Quit" in place of
    // "Return", the privacy and ranking buttons. Ends within its first step.
    FrameTask Prepare() override;

protected:
    void Awake() override;

private:
    Ref<Text> _play;
    Ref<Text> _run;
};

}  // namespace mm::game
