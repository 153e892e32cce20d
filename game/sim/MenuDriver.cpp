/*
 * Answers the menus around the runs by polling. Each update looks at the controller's current
 * menu, waits until it is interactable and a pause has passed, then chooses the answer by which
 * menu it is and queues it as pointer events on the scripted input. SetScene has to come first,
 * since the answers work through the references and the input pointer it stores. An advert on the
 * screen goes before any menu's answer. The answer methods report whether they acted, and only
 * then does the menu count as answered; otherwise a later update tries again.
 */
#include "game/sim/MenuDriver.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/Time.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/relay/HouseAdView.h"
#include "game/helpers/ComponentHelper.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/RunView.h"
#include "game/presentation/ScoreMenu.h"

namespace mm::game {

namespace {

// With the 6 % of the screen width answerTutorial gives each move, a swipe covers 24 % of it: 240
// pixels on a screen 1000 wide.
constexpr int SwipeFrames = 4;
constexpr double FrameSeconds = 1.0 / 60.0;

template <class T>
T* FirstIn(const Scene& scene) {
    const auto found = ComponentHelper::GetComponentsInScene<T>(scene, true);
    return found.empty() ? nullptr : found.front();
}

// The first part below `owner` whose object bears exactly this name, or null; callers have to
// expect the null.
template <class T>
T* Named(const Component& owner, std::string_view name) {
    for (T* part : owner.GetComponentsInChildren<T>(true)) {
        if (part->GetSceneObject().Name() == name) {
            return part;
        }
    }
    return nullptr;
}

// A part that does not exist counts as inactive.
bool IsActive(const Component& owner, std::string_view name) {
    const auto* part = Named<RectTransform>(owner, name);
    return part != nullptr && part->GetSceneObject().ActiveInHierarchy();
}

}  // namespace

void MenuDriver::SetScene(const Scene& scene, ScriptedInputBackend& input) {
    _input = &input;
    _menus = FirstIn<MenuController>(scene);
    _runView = FirstIn<RunView>(scene);
    _scoreMenu = FirstIn<ScoreMenu>(scene);
    _gameOverMenu = FirstIn<GameOverMenu>(scene);
    _highscoreMenu = FirstIn<HighscoreMenu>(scene);
    if (const ActionBar* bar = FirstIn<ActionBar>(scene)) {
        _back = Named<Button>(*bar, ActionBar::Return);
    }
    if (_runView) {
        _help = Named<Animator>(*_runView, RunView::Help);
    }
}

void MenuDriver::Update() {
    const double now = Time::RealtimeSinceStartupAsDouble();
    // closeAdvert stands last because it acts: it may tap, so it must not be reached before the
    // pause is over.
    if (!_menus || !_menus->Current() || now < _nextAt || closeAdvert()) {
        return;
    }
    Menu* current = _menus->Current();
    // A menu that does not take input yet is not remembered as seen, so the pause below starts
    // only once it could be answered.
    if (!current->IsInteractable()) {
        return;
    }
    // A menu first seen at 10.0 s is answered at 10.6 s at the earliest.
    if (current != _seen) {
        _seen = current;
        _answered = false;
        _nextAt = now + ThinkSeconds;
        return;
    }
    // A menu is answered once each time it is shown (the tutorial's hints each once too).
    if (_answered && current != _runView.Get()) {
        return;
    }
    bool answered = false;
    if (current == _gameOverMenu.Get()) {
        answered = answerOffer();
    } else if (current == _scoreMenu.Get()) {
        // The score menu ends the run's story, so the next game over menu may take the advert
        // again. This holds even when there is nothing to tap yet.
        _continued = false;
        answered = answerScore();
    } else if (current == _highscoreMenu.Get()) {
        _continued = false;
        answered = answerResult();
    } else if (current == _runView.Get()) {
        answered = answerTutorial();
    }
    // Without an answer neither field changes, and the very next update tries again.
    if (answered) {
        _answered = true;
        _nextAt = now + ThinkSeconds;
    }
}

// A full-screen advert is watched to its end, then closed with its button; true while one is
// on the screen.
bool MenuDriver::closeAdvert() {
    FullScreenAd* advert = PlatformServices::Instance().Ads().FullScreen();
    if (advert == nullptr) {
        return false;
    }
    // True holds back the menu below the advert; no pause is set, so the advert is looked at again
    // on the next update.
    if (!advert->HasPlayedThrough()) {
        return true;
    }
    const Scene& kept = SceneManager::Current().PersistentScene();
    const HouseAdView* view = FirstIn<HouseAdView>(kept);
    const Button* close = view != nullptr ? Named<Button>(*view, "Close") : nullptr;
    // The button is preferred, as a player would use it; with no usable one the advert is closed
    // directly, so that the driver does not wait forever.
    if (close != nullptr && close->IsInteractable()) {
        tap(*close);
    } else {
        advert->Close();
    }
    _nextAt = Time::RealtimeSinceStartupAsDouble() + ThinkSeconds;
    return true;
}

// The advert is watched once a run; the second time the player gives up the continue.
bool MenuDriver::answerOffer() {
    Button* offer = _continued ? _back.Get() : &_gameOverMenu->GetReward();
    if (!Usable(offer)) {
        return false;
    }
    tap(*offer);
    _continued = true;
    return true;
}

// Continue while the session runs (and for an extra run once it is judged failed), completed
// after a pass, back for a new session after a fail. A third run's menu is read once judged.
bool MenuDriver::answerScore() {
    const ScoreMenu& menu = *_scoreMenu;
    const bool passed = IsActive(menu, ScoreMenu::GoodScore);
    const bool failed = IsActive(menu, ScoreMenu::BadScore);
    // None of the three signs is showing yet, so there is no verdict to answer.
    if (!IsActive(menu, ScoreMenu::InProgress) && !passed && !failed) {
        return false;
    }
    // The order decides: continue wins whenever it is usable, even after a fail, and back is left
    // for a failed session that offers neither button.
    if (Usable(&menu.ContinueButton())) {
        tap(menu.ContinueButton());
    } else if (Usable(&menu.CompletedButton())) {
        tap(menu.CompletedButton());
    } else if (failed && Usable(_back.Get())) {
        tap(*_back);
    } else {
        return false;
    }
    return true;
}

// The highscore mode's result: back starts the next run.
bool MenuDriver::answerResult() {
    if (!Usable(_back.Get())) {
        return false;
    }
    tap(*_back);
    return true;
}

// The swipe the tutorial asks for.
bool MenuDriver::answerTutorial() {
    if (!_help || !_help->GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    const auto asked = _help->GetCurrentAnimatorStateInfo(0);
    // The up swipe is measured by the width too, so all directions are equally long.
    const float step = Screen::Width() * 0.06f;
    if (asked.IsName(RunView::Left)) {
        swipe({-step, 0});
    } else if (asked.IsName(RunView::Right)) {
        swipe({step, 0});
    } else if (asked.IsName(RunView::Up)) {
        swipe({0, step});
    } else {
        return false;
    }
    return true;
}

bool MenuDriver::Usable(const Button* button) {
    return button != nullptr && button->GetSceneObject().ActiveInHierarchy() &&
           button->IsInteractable();
}

// Presses the middle of the control and lets go one frame later. The control needs a RectTransform
// on its object, as its screen rectangle gives the point: x 100 and width 50 give 125.
void MenuDriver::tap(const Component& control) {
    const Rect area = control.GetComponent<RectTransform>()->ScreenRect();
    const Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
    const double now = Time::RealtimeSinceStartupAsDouble();
    _input->Add(now, InputEvent::Pointer(InputEvent::Kind::PointerDown, Finger, at));
    _input->Add(now + FrameSeconds, InputEvent::Pointer(InputEvent::Kind::PointerUp, Finger, at));
}

// Starts at the middle of the screen. On one 1000 wide a left swipe moves through 440, 380, 320
// and 260, one move every 1/60 s, and the finger lifts there 5/60 s after it went down.
void MenuDriver::swipe(Vector2 step) {
    Vector2 at{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    double when = Time::RealtimeSinceStartupAsDouble();
    _input->Add(when, InputEvent::Pointer(InputEvent::Kind::PointerDown, Finger, at));
    for (int frame = 0; frame < SwipeFrames; ++frame) {
        when += FrameSeconds;
        at = at + step;
        _input->Add(when, InputEvent::Pointer(InputEvent::Kind::PointerMove, Finger, at));
    }
    _input->Add(when + FrameSeconds, InputEvent::Pointer(InputEvent::Kind::PointerUp, Finger, at));
}

}  // namespace mm::game
