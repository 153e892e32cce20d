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

// Plays runs of one level back to back with the real run controller and shows them on the
// heads-up display: score, seconds left, hit bar and the multiplier's particles. A run that ends
// shows its game-over notification and a new run starts two seconds later. No menus, adverts or
// time rewards: the play scenes (UiPlay, UiHighscore) have those.
class RunSandbox final : public Component {
public:
    static constexpr float RestartSeconds = 2.0f;
    // The time starts blinking at this many seconds left; the multiplier's particles below this.
    static constexpr int TimeBlinksAt = 5;
    static constexpr int MultiplierBlinksBelow = 4;

    // The level played: the highscore level, or the level story's level at these positions
    // (both from 0). Read when the sandbox starts.
    bool Highscore = false;
    int Stage = 0;
    int Level = 0;

    // Both must be set before the sandbox starts; the display must have the parts the sandbox
    // shows ("Points/Text", "Time/Text", "Points/MultiplierParticle", a hit bar).
    void SetController(RunController* controller);
    void SetDisplay(SceneObject* hud);

    int Score() const { return _score; }
    int Runs() const { return _runs; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<const ILevelPreset> chosenLevel() const;
    void findDisplay();
    void startRun();
    void onCollect(int points);
    void onEnd(bool snapped);
    void showScore(int score);
    void showTime(int secondsLeft);
    void showMultiplier(int secondsLeft);

    std::shared_ptr<const ILevelPreset> _level;
    Ref<RunController> _controller;
    Ref<SceneObject> _hud;
    Ref<Text> _scoreText;
    Ref<Text> _timeText;
    Ref<BlinkingBase> _timeBlinking;
    Ref<SceneObject> _multiplier;
    Ref<BlinkingBase> _multiplierBlinking;
    Ref<HitBar> _hitBar;
    int _score = 0;
    int _runs = 0;
    // Real seconds until the next run; negative while a run is on.
    float _restartIn = -1;
};

}  // namespace mm::game
