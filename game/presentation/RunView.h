#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Text.h"
#include "game/effects/BlinkingBase.h"
#include "game/presentation/Menu.h"
#include "game/run/HitBar.h"

namespace mm::game {

// The menu shown while the mouse runs: the run's score, the time left, the hit bar, particles
// round the score while a multiplier lasts, and on a player's first run the tutorial asking for
// a swipe left, a swipe right and a jump. It does not listen to the run: the scene controller
// forwards the run's events and takes the tutorial as the run's warm-up.
//
// Scene contract: texts under "Points" and "Time" (texts are keyed by their parents' names,
// unique in the view), each with an animator of the state "IncreaseDecrease"; the multiplier
// particles, a blinking component below "Points"; a blinking component on or below the time
// text; a hit bar; "Help" with an animator of the states "Left", "Right" and "Up".
class RunView : public Menu {
public:
    static constexpr char IncreaseDecrease[] = "IncreaseDecrease";
    static constexpr char Up[] = "Up";
    static constexpr char Left[] = "Left";
    static constexpr char Right[] = "Right";
    static constexpr char MultiplierParticle[] = "MultiplierParticle";
    static constexpr char Points[] = "Points";
    static constexpr char Time[] = "Time";
    static constexpr char Help[] = "Help";

    void SetScore(int score, bool animate);
    // Minutes and two-digit seconds; the time blinks exactly when `blinking`.
    void SetTime(int time, bool animate, bool blinking);
    void ShowTimer(bool visible, bool animate);
    void AddHit(float value);
    // Called by the hit bar each frame with its value.
    void SetHealthCheck(std::function<void(float)> check);
    // Particles while seconds are left, blinking in the last three.
    void MultiplyCountdown(int secondsLeft);

    // The hit bar back to its minimum, the back button plain, the currency and the options out.
    FrameTask Prepare() override;
    // The tutorial, on game time: a swipe left, a swipe right and a jump, each asked for until
    // the player gives it.
    FrameTask ShowHelp();

protected:
    void Awake() override;

private:
    static FrameTask Preparing(Ref<RunView> view);
    static FrameTask Helping(Ref<RunView> view);
    void setScoreParticles(bool activate, bool blinking);

    Ref<Text> _pointsText;
    Ref<Text> _timeText;
    Ref<Animator> _pointsAnimator;
    Ref<Animator> _timeAnimator;
    Ref<Animator> _helpAnimator;
    Ref<BlinkingBase> _pointsParticle;
    Ref<BlinkingBase> _timeBlinking;
    Ref<HitBar> _hitBar;
};

}  // namespace mm::game
