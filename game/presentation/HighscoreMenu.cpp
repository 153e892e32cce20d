/*
 * Presents one score in a single text and readies the action bar for the way back. Awake finds the
 * text; when there is none, it logs that and the score methods do nothing. Prepare still works
 * then, since it touches only the action bar.
 */
#include "game/presentation/HighscoreMenu.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/presentation/ActionBar.h"

namespace mm::game {

void HighscoreMenu::Awake() {
    Menu::Awake();
    _result = GetComponentInChildren<Text>(true);
    if (!_result) {
        Log::Error("HighscoreMenu \"" + GetSceneObject().Name() + "\" has no result text");
    }
}

void HighscoreMenu::SetFinalScore(int score, const Color& colour) {
    setScore(score, true, colour);
}

void HighscoreMenu::ResetScores() {
    if (_result) {
        _result->SetText(EmptyResult);
        _result->SetColor(Color::white());
    }
}

FrameTask HighscoreMenu::Prepare() {
    ActionBar::BackAsQuit(false);
    ActionBar::HidePrivacy();
    ActionBar::HideRankings();
    const CanvasGroup* currency = ActionBar::CurrencyGroup();
    // An area that is already in is left alone, so it is not opened a second time; a missing area
    // is skipped.
    if (currency != nullptr && !currency->Interactable()) {
        ActionBar::ShowCurrency();
    }
    const CanvasGroup* options = ActionBar::OptionsGroup();
    if (options != nullptr && !options->Interactable()) {
        ActionBar::ShowOptions();
    }
    co_return;
}

void HighscoreMenu::setScore(int score, bool animate, const Color& colour) {
    if (!_result) {
        return;
    }
    _result->SetText(std::to_string(score));
    if (animate) {
        // The pulse is optional; the sound comes with or without it.
        if (Animator* pulse = _result->GetComponent<Animator>()) {
            pulse->Play(IncreaseDecrease, -1, 0);
        }
        AudioController::Instance().Whoop().Play();
    }
    if (colour != Color::clear()) {
        _result->SetColor(colour);
    }
}

}  // namespace mm::game
