#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class SceneObject;
class Text;
}  // namespace mm

namespace mm::game {
class BlinkingBase;
class HitBar;
class ILevelPreset;
class RunController;
}  // namespace mm::game

namespace mm::app {

// Plays runs of one level back to back with the real run controller and shows them on the
// heads-up display: score, seconds left, hit bar and the multiplier's particles. A run that ends
// shows its game-over notification and a new run starts two seconds later.
class RunSandbox final : public Component {
public:
    static constexpr float RestartSeconds = 2.0f;
    // The time starts blinking at this many seconds left; the multiplier's particles below this.
    static constexpr int TimeBlinksAt = 5;
    static constexpr int MultiplierBlinksBelow = 4;
    // The most seconds one collect event adds to a highscore run.
    static constexpr int MostSecondsAdded = 3;

    // Every this many collect events add time to the run, as the highscore mode rewards
    // collecting; 0 adds none.
    int TimeAddCount = 0;

    // Both must be set before the object is activated. The swipe area's scene is where the
    // input is looked for (its listener keeps it across scenes).
    void SetLevel(std::shared_ptr<const game::ILevelPreset> level) { _level = std::move(level); }
    void SetRun(game::RunController& controller, SceneObject& hud, SceneObject& swipeArea);

    int Score() const { return _score; }
    int Runs() const { return _runs; }

protected:
    void Start() override;
    void Update() override;

private:
    void startRun();
    void onCollect(int points);
    void onEnd(bool snapped);
    void showScore(int score);
    void showTime(int secondsLeft);
    void showMultiplier(int secondsLeft);

    std::shared_ptr<const game::ILevelPreset> _level;
    Ref<game::RunController> _controller;
    Ref<SceneObject> _swipeArea;
    Ref<Text> _scoreText;
    Ref<Text> _timeText;
    Ref<game::BlinkingBase> _timeBlinking;
    Ref<SceneObject> _multiplier;
    Ref<game::BlinkingBase> _multiplierBlinking;
    Ref<game::HitBar> _hitBar;
    int _score = 0;
    int _runs = 0;
    int _collected = 0;
    // Real seconds until the next run; negative while a run is on.
    float _restartIn = -1;
};

}  // namespace mm::app
