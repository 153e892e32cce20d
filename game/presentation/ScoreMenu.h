#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Menu.h"
#include "game/presentation/PricedButton.h"
#include "game/presentation/SceneParts.h"

namespace mm::game {

// The menu after every run of a level session: the results of the three runs, the running or
// judged total, the level's target, and the marks of a session in progress, failed or passed.
// It only displays; the play scene's controller decides what (see UiPlay).
//
// Scene contract: the texts "Result1" to "Result3", "FinalResult" and "Goal"; below each result
// line a text "Correct" and an image "CrossLine"; the images "InProgress", "BadScore" and
// "GoodScore" (the last two start inactive, the marks' animators have "IncreaseDecrease"); the
// priced button "Continue" with its caption "ItemText" (a localization key) and the button
// "Completed", which starts inactive. Button names are unique in the menu.
class ScoreMenu : public Menu {
public:
    static constexpr char EmptyResult[] = "???";
    static constexpr char IncreaseDecrease[] = "IncreaseDecrease";
    static constexpr char Normal[] = "Normal";
    static constexpr char Result1[] = "Result1";
    static constexpr char Result2[] = "Result2";
    static constexpr char Result3[] = "Result3";
    static constexpr char FinalResult[] = "FinalResult";
    static constexpr char Goal[] = "Goal";
    static constexpr char InProgress[] = "InProgress";
    static constexpr char BadScore[] = "BadScore";
    static constexpr char GoodScore[] = "GoodScore";
    static constexpr char Correct[] = "Correct";
    static constexpr char CrossLine[] = "CrossLine";
    static constexpr char Continue[] = "Continue";
    static constexpr char Completed[] = "Completed";
    static constexpr char ItemText[] = "ItemText";

    PricedButton& ContinueButton() const { return *_continue; }
    Button& CompletedButton() const { return *_completed; }

    // Result line `runCount` (0 to 2), animated; `correct` writes the correction beside the
    // crossed-out result. A colour of all zeros leaves the text's colour as it is.
    void SetScore(int runCount, int score, bool correct, Color color);
    void SetFinalScore(int score, Color color);
    // Not animated, its colour unchanged.
    void SetGoal(int score);
    void SetInProgress(bool active);
    void SetBadScore(bool active);
    void SetGoodScore(bool active);
    // Every result "???" in white, no cross line, no correction.
    void ResetScores();

    // The action bar's currency and options in, both buttons usable once more.
    FrameTask Prepare() override;

protected:
    void Awake() override;
    void Start() override;

private:
    static FrameTask Preparing(Ref<ScoreMenu> menu);
    void setScore(const char* key, int score, bool corrected, bool animate, Color color);
    static void setMark(Image& mark, bool active);

    SceneParts::Table<Text> _result;
    SceneParts::Table<Text> _correct;
    SceneParts::Table<Image> _crossLine;
    Ref<Image> _inProgress;
    Ref<Image> _badScore;
    Ref<Image> _goodScore;
    Ref<PricedButton> _continue;
    Ref<Button> _completed;
};

}  // namespace mm::game
