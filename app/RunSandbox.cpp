/*
 * Runs one level again and again and mirrors the run controller's events on the display. SetRun
 * looks up the display's parts, Start connects the controller's events to them and begins the
 * first run, and an ending event sets a countdown that Update works off before the next run.
 * SetLevel and SetRun must both come before Start, which throws otherwise. The listeners are added
 * once and serve all the runs.
 */
#include "app/RunSandbox.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/application/ILevelPreset.h"
#include "game/effects/BlinkingBase.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/InputListener.h"
#include "game/input/SwipeListener.h"
#include "game/presentation/PopUps.h"
#include "game/run/HitBar.h"
#include "game/run/RunController.h"

namespace mm::app {

namespace {

constexpr const char* PointsTextPath = "Points/Text";
constexpr const char* TimeTextPath = "Time/Text";
constexpr const char* MultiplierPath = "Points/MultiplierParticle";

// Throws with the missing path in the message, so a changed display layout shows up while it is
// being wired, not in the middle of a run.
SceneObject& Part(SceneObject& hud, const char* path) {
    Transform* found = hud.GetTransform().Find(path);
    if (found == nullptr) {
        throw std::logic_error(std::string("RunSandbox::SetRun: the display has no \"") + path +
                               "\"");
    }
    return found->GetSceneObject();
}

template <class T>
T& Required(SceneObject& object, const char* what) {
    T* found = object.GetComponentInChildren<T>(true);
    if (found == nullptr) {
        throw std::logic_error(std::string("RunSandbox::SetRun: the display has no ") + what);
    }
    return *found;
}

}  // namespace

void RunSandbox::SetRun(game::RunController& controller, SceneObject& hud, SceneObject& swipeArea) {
    _controller = controller;
    _swipeArea = swipeArea;
    _scoreText = Required<Text>(Part(hud, PointsTextPath), "score text");
    SceneObject& time = Part(hud, TimeTextPath);
    _timeText = Required<Text>(time, "time text");
    _timeBlinking = Required<game::BlinkingBase>(time, "time blinking");
    SceneObject& multiplier = Part(hud, MultiplierPath);
    _multiplier = multiplier;
    _multiplierBlinking = Required<game::BlinkingBase>(multiplier, "multiplier blinking");
    _hitBar = Required<game::HitBar>(hud, "hit bar");
}

void RunSandbox::Start() {
    if (!_controller || !_swipeArea || !_level) {
        throw std::logic_error("RunSandbox::Start: SetLevel and SetRun come first");
    }
    // Taken from the swipe area, not from this object, as the two need not be in the same scene.
    const Scene& scene = *_swipeArea->GetScene();
    game::InputListener::ScanForControls(scene);
    game::SwipeListener::ScanForHandlers(scene);

    game::RunController& run = *_controller;
    run.OnCollect.AddListener([this](int points) { onCollect(points); });
    run.OnTimerProgress.AddListener([this](int secondsLeft) { showTime(secondsLeft); });
    run.OnHit.AddListener([this](float strength) { _hitBar->AddValue(strength); });
    run.OnMultiplyCountdown.AddListener([this](int secondsLeft) { showMultiplier(secondsLeft); });
    run.OnCollectedMessage.AddListener(
        [](const std::string& message) { game::PopUps::ShowCollected(message); });
    run.OnSnap.AddListener([this] { onEnd(true); });
    run.OnTimeout.AddListener([this] { onEnd(false); });
    _timeBlinking->SetInterval(8, 4);
    // Captures a copy of the controller's reference, not this object, and tests it at each call,
    // so the bar may still ask after the controller is gone.
    _hitBar->ValueCheck = [controller = _controller](float value) {
        if (controller) {
            controller->HealthCheck(value);
        }
    };
    startRun();
}

void RunSandbox::Update() {
    if (_restartIn < 0) {
        return;
    }
    // Unscaled time, so the wait lasts the same real time even if the game clock is slowed or
    // stopped.
    _restartIn -= Time::UnscaledDeltaTime();
    if (_restartIn <= 0) {
        // Cleared before the run starts. A countdown that lands on exactly 0 would otherwise pass
        // the check above and start another run in the next frame, and an ending raised during the
        // start would have its new countdown overwritten.
        _restartIn = -1;
        startRun();
    }
}

// Score, hit bar and collect count are cleared before StartLevel, so that an event raised while
// the level starts counts for the new run.
void RunSandbox::startRun() {
    _hitBar->Reset();
    showScore(0);
    showMultiplier(0);
    _collected = 0;
    _controller->StartLevel(*_level, 0);
    showTime(_level->TargetTime());
    game::InputListener::EnableKeys();
    ++_runs;
}

void RunSandbox::onCollect(int points) {
    showScore(_score + points);
    // The test for 0 comes first and keeps the remainder from dividing by zero. With TimeAddCount
    // at 3, the third, sixth and ninth collect events add time; one worth 5 points adds min(3, 5)
    // = 3 seconds, one worth 2 adds 2. The value AddTime returns is shown as the new time left.
    if (TimeAddCount > 0 && ++_collected % TimeAddCount == 0) {
        showTime(_controller->AddTime(std::min(MostSecondsAdded, points)));
    }
}

void RunSandbox::onEnd(bool snapped) {
    if (snapped) {
        game::PopUps::ShowSnap(RestartSeconds);
    } else {
        game::PopUps::ShowTimeout(RestartSeconds);
    }
    // The same length is given to the notification above, so a change to RestartSeconds reaches
    // both. Another ending during the wait would start the count afresh.
    _restartIn = RestartSeconds;
}

void RunSandbox::showScore(int score) {
    // Kept as a number because onCollect adds to it; the text is only written, never read back.
    _score = score;
    _scoreText->SetText(std::to_string(score));
}

void RunSandbox::showTime(int secondsLeft) {
    _timeText->SetText(game::ComponentHelper::FormatSeconds(secondsLeft));
    // Blinks from 5 down to 1 and stops at 0, when the time is up.
    _timeBlinking->SetEnabled(secondsLeft > 0 && secondsLeft <= TimeBlinksAt);
}

void RunSandbox::showMultiplier(int secondsLeft) {
    // At 0 the particles are switched off as a whole, which is also how startRun hides them.
    // Blinking covers the countdown's 3, 2 and 1.
    _multiplier->SetActive(secondsLeft > 0);
    _multiplierBlinking->SetEnabled(secondsLeft < MultiplierBlinksBelow);
}

}  // namespace mm::app
