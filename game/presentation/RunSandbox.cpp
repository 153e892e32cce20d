/*
 * Runs one level in an endless loop and mirrors the run controller's events on the display. Start
 * resolves the level and the display parts, subscribes to the controller and begins the first run.
 * From then on the events drive the display, and a snap or a time-out sets the _restartIn
 * countdown, which Update counts down before it calls startRun again. Missing references, display
 * parts or level positions throw during Start, so the later methods use the parts unchecked.
 */
#include "game/presentation/RunSandbox.h"

#include <stdexcept>
#include <string>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IStagePreset.h"
#include "game/application/StoryPreset.h"
#include "game/effects/BlinkingBase.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/InputListener.h"
#include "game/input/SwipeListener.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/HitBar.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

constexpr const char* PointsTextPath = "Points/Text";
constexpr const char* TimeTextPath = "Time/Text";
constexpr const char* MultiplierPath = "Points/MultiplierParticle";

SceneObject& Part(SceneObject& hud, const char* path) {
    Transform* found = hud.GetTransform().Find(path);
    if (found == nullptr) {
        throw std::logic_error(std::string("RunSandbox: the display has no \"") + path + "\"");
    }
    return found->GetSceneObject();
}

template <class T>
T& Required(SceneObject& object, const char* what) {
    T* found = object.GetComponentInChildren<T>(true);
    if (found == nullptr) {
        throw std::logic_error(std::string("RunSandbox: the display has no ") + what);
    }
    return *found;
}

}  // namespace

void RunSandbox::SetController(RunController* controller) {
    _controller = Ref<RunController>(controller);
}

void RunSandbox::SetDisplay(SceneObject* hud) {
    _hud = Ref<SceneObject>(hud);
}

void RunSandbox::Start() {
    if (!_controller || !_hud) {
        throw std::logic_error("RunSandbox::Start: SetController and SetDisplay come first");
    }
    _level = chosenLevel();
    findDisplay();
    const Scene& scene = *GetSceneObject().GetScene();
    InputListener::ScanForControls(scene);
    SwipeListener::ScanForHandlers(scene);

    // The subscriptions are made once, here, and outlast the single runs; adding them in startRun
    // would count each collected point once more with every restart.
    RunController& run = *_controller;
    run.OnCollect.AddListener([this](int points) { onCollect(points); });
    run.OnTimerProgress.AddListener([this](int secondsLeft) { showTime(secondsLeft); });
    run.OnHit.AddListener([this](float strength) { _hitBar->AddValue(strength); });
    run.OnMultiplyCountdown.AddListener([this](int secondsLeft) { showMultiplier(secondsLeft); });
    run.OnSnap.AddListener([this] { onEnd(true); });
    run.OnTimeout.AddListener([this] { onEnd(false); });
    _timeBlinking->SetInterval(8, 4);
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
    // Unscaled time keeps the countdown going whatever the game's time scale is. At 0.5 seconds a
    // frame, 2.0 falls to 1.5, 1.0, 0.5 and 0, and the fourth frame starts the run.
    _restartIn -= Time::UnscaledDeltaTime();
    if (_restartIn <= 0) {
        // Back to the negative idle value first, so that the next frame does not start yet another
        // run.
        _restartIn = -1;
        startRun();
    }
}

// The level story's levels are handed out with their story, which they refer to.
std::shared_ptr<const ILevelPreset> RunSandbox::chosenLevel() const {
    if (Highscore) {
        return ApplicationModel::GetHighscorePreset();
    }
    const std::shared_ptr<const StoryPreset> story = ApplicationModel::StoryPreset();
    const auto stages = story->Stages();
    // The stage is tested before it is used as an index for the level test, so the order of these
    // conditions matters. With two stages, Stage 2 is already refused.
    if (Stage < 0 || static_cast<std::size_t>(Stage) >= stages.size() || Level < 0 ||
        static_cast<std::size_t>(Level) >= stages[Stage]->Levels().size()) {
        throw std::out_of_range("RunSandbox: the level story has no level " +
                                std::to_string(Stage) + ":" + std::to_string(Level));
    }
    // This shared_ptr shares ownership of the story but points at the level, so holding _level
    // keeps the whole story alive.
    return {story, stages[Stage]->Levels()[Level]};
}

void RunSandbox::findDisplay() {
    SceneObject& hud = *_hud;
    _scoreText = Required<Text>(Part(hud, PointsTextPath), "score text");
    SceneObject& time = Part(hud, TimeTextPath);
    _timeText = Required<Text>(time, "time text");
    _timeBlinking = Required<BlinkingBase>(time, "time blinking");
    SceneObject& multiplier = Part(hud, MultiplierPath);
    // The object itself is kept beside its blinking component, since showMultiplier switches the
    // two separately.
    _multiplier = multiplier;
    _multiplierBlinking = Required<BlinkingBase>(multiplier, "multiplier blinking");
    _hitBar = Required<HitBar>(hud, "hit bar");
}

// Serves the first run and every restart alike, so whatever a run changes on the display has to be
// put back here.
void RunSandbox::startRun() {
    _hitBar->Reset();
    showScore(0);
    showMultiplier(0);
    _controller->StartLevel(*_level, 0);
    // The full target time is written after StartLevel, so it is what the display shows until the
    // next timer event. _runs counts runs started, not finished: it is 1 during the first.
    showTime(_level->TargetTime());
    InputListener::EnableKeys();
    ++_runs;
}

void RunSandbox::onCollect(int points) {
    showScore(_score + points);
}

void RunSandbox::onEnd(bool snapped) {
    if (snapped) {
        PopUps::ShowSnap(RestartSeconds);
    } else {
        PopUps::ShowTimeout(RestartSeconds);
    }
    _restartIn = RestartSeconds;
}

void RunSandbox::showScore(int score) {
    _score = score;
    _scoreText->SetText(std::to_string(score));
}

void RunSandbox::showTime(int secondsLeft) {
    _timeText->SetText(ComponentHelper::FormatSeconds(secondsLeft));
    // Blinks from 5 down to 1; at 6 the text is steady, and at 0 the blinking stops.
    _timeBlinking->SetEnabled(secondsLeft > 0 && secondsLeft <= TimeBlinksAt);
}

void RunSandbox::showMultiplier(int secondsLeft) {
    // With 4 seconds left the particles show steadily, from 3 to 1 they blink, and at 0 their
    // object is hidden, although the blinking component stays enabled.
    _multiplier->SetActive(secondsLeft > 0);
    _multiplierBlinking->SetEnabled(secondsLeft < MultiplierBlinksBelow);
}

}  // namespace mm::game
