#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Text.h"
#include "game/presentation/Menu.h"

namespace mm::game {

// The menu of one score: the final score of a highscore run, or the stored best in the home
// scene. Scene contract: the first text among the menu's descendants (inactive ones included)
// is the result; an animator on its object with the state "IncreaseDecrease" pulses it.
class HighscoreMenu : public Menu {
public:
    static constexpr const char* EmptyResult = "???";
    static constexpr const char* IncreaseDecrease = "IncreaseDecrease";

    // Shows `score` with a pulse and the "whoop"; a colour of all zeros leaves the colour as it is.
    void SetFinalScore(int score, const Color& colour);
    // "???" in white.
    void ResetScores();
    // Back returns rather than quits, no privacy or rankings buttons, the currency and the
    // options brought in.
    FrameTask Prepare() override;

protected:
    void Awake() override;

private:
    void setScore(int score, bool animate, const Color& colour);

    Ref<Text> _result;
};

}  // namespace mm::game
