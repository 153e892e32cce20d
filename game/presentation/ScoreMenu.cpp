/*
 * Writes run results, totals and marks into texts and images that Awake looks up once by
 * scene-object name. The three tables share one set of keys: a correction and its cross line are
 * filed under their parent's name, which is the name of the result line, so setScore reaches all
 * of them with the same key. The public score setters only choose that key and the flags that go
 * with it.
 */
#include "game/presentation/ScoreMenu.h"

#include <string>

#include "engine/animation/Animator.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ComponentHelper.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/MenuHelper.h"

namespace mm::game {

namespace {

// The order is the rule here, because the run count is the index: run 0 writes "Result1" and run 2
// writes "Result3".
constexpr const char* ResultKeys[] = {ScoreMenu::Result1, ScoreMenu::Result2, ScoreMenu::Result3};

}  // namespace

void ScoreMenu::SetScore(int runCount, int score, bool correct, Color color) {
    if (runCount < 0 || runCount >= static_cast<int>(std::size(ResultKeys))) {
        throw std::out_of_range("ScoreMenu::SetScore: no result line " + std::to_string(runCount));
    }
    setScore(ResultKeys[runCount], score, correct, true, color);
}

void ScoreMenu::SetFinalScore(int score, Color color) {
    setScore(FinalResult, score, false, true, color);
}

void ScoreMenu::SetGoal(int score) {
    setScore(Goal, score, false, false, Color::clear());
}

void ScoreMenu::SetInProgress(bool active) {
    _inProgress->GetSceneObject().SetActive(active);
}

void ScoreMenu::SetBadScore(bool active) {
    setMark(*_badScore, active);
}

void ScoreMenu::SetGoodScore(bool active) {
    setMark(*_goodScore, active);
}

void ScoreMenu::setMark(Image& mark, bool active) {
    mark.GetSceneObject().SetActive(active);
    if (auto* machine = mark.GetComponent<Animator>(); active && machine != nullptr) {
        machine->Play(IncreaseDecrease, -1, 0);
    }
}

void ScoreMenu::ResetScores() {
    // The table also holds "FinalResult" and "Goal", so a reset blanks the target too and SetGoal
    // has to come after it.
    for (const auto& [key, text] : _result) {
        text->SetText(EmptyResult);
        text->SetColor(Color::white());
    }
    for (const auto& [key, line] : _crossLine) {
        line->GetSceneObject().SetActive(false);
    }
    for (const auto& [key, text] : _correct) {
        text->SetText("");
        text->SetColor(Color::white());
        text->GetSceneObject().SetActive(false);
    }
}

// A corrected score leaves the first result standing and shows the correction and the cross line
// of the same key. A later uncorrected score does not hide those two again; only ResetScores does.
void ScoreMenu::setScore(const char* key, int score, bool corrected, bool animate, Color color) {
    Text* text = nullptr;
    if (corrected) {
        text = &SceneParts::Get(_correct, key, *this);
        text->GetSceneObject().SetActive(true);
        SceneParts::Get(_crossLine, key, *this).GetSceneObject().SetActive(true);
    } else {
        text = &SceneParts::Get(_result, key, *this);
    }
    text->SetText(std::to_string(score));
    if (animate) {
        if (auto* machine = text->GetComponent<Animator>()) {
            machine->Play(IncreaseDecrease, -1, 0);
        }
        AudioController::Instance().Whoop().Play();
    }
    if (color != Color::clear()) {
        text->SetColor(color);
    }
}

FrameTask ScoreMenu::Prepare() {
    return Preparing(Ref<ScoreMenu>(this));
}

// Static, with the Ref taken by value, so that the coroutine's frame keeps its own reference
// instead of a bare `this`.
FrameTask ScoreMenu::Preparing(Ref<ScoreMenu> menu) {
    MenuHelper::ShowCurrencyAndOptions();
    MenuHelper::ResetButton(*menu->_continue);
    MenuHelper::ResetButton(*menu->_completed);
    co_return;
}

void ScoreMenu::Awake() {
    Menu::Awake();
    for (const char* key : {FinalResult, Goal, Result1, Result2, Result3}) {
        _result.emplace(key, &SceneParts::GetNamed<Text>(*this, key));
    }
    // These two tables can come out incomplete without an error: a missing correction or cross
    // line is noticed only when setScore asks for its key and Get throws.
    _correct = SceneParts::ByParent<Text>(*this, Correct);
    _crossLine = SceneParts::ByParent<Image>(*this, CrossLine);
    _inProgress = SceneParts::GetNamed<Image>(*this, InProgress);
    _badScore = SceneParts::GetNamed<Image>(*this, BadScore);
    _goodScore = SceneParts::GetNamed<Image>(*this, GoodScore);
    // Inactive buttons are included, which is what finds "Completed" before it is first shown.
    const auto buttons = SceneParts::Keyed<Button>(*this, SceneParts::OwnName);
    _continue = dynamic_cast<PricedButton*>(&SceneParts::Get(buttons, Continue, *this));
    if (!_continue) {
        throw std::logic_error(ToString() + ": \"Continue\" is not a priced button");
    }
    _completed = SceneParts::Get(buttons, Completed, *this);
}

void ScoreMenu::Start() {
    for (Text* text : _continue->GetComponentsInChildren<Text>()) {
        if (SceneParts::OwnName(*text) == ItemText) {
            // The caption's text is itself the key and is overwritten by its translation, so a
            // second pass would look up the translation.
            text->SetText(LocalizationManager::GetLocalizedText(text->GetText()));
            break;
        }
    }
    ComponentHelper::OnClickNonInteractive(*_continue);
    ComponentHelper::OnClickNonInteractive(*_completed);
}

}  // namespace mm::game
