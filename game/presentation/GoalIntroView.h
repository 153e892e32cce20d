#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Text.h"
#include "game/presentation/Menu.h"
#include "game/presentation/SceneParts.h"

namespace mm::game {

// The first menu of a level: the target score and the time limit, presented by the menu's own
// animation, whose events call the Animate operations.
//
// Scene contract: the texts "PointsText" and "TimeText"; animators on "Points", "PointsText",
// "Time", "TimeText" (state "IncreaseDecrease") and "MousePeak" (state "MousePeak"). Text
// objects, and animated objects, have names unique in the menu.
class GoalIntroView : public Menu {
public:
    static constexpr char Points[] = "Points";
    static constexpr char PointsText[] = "PointsText";
    static constexpr char Time[] = "Time";
    static constexpr char TimeText[] = "TimeText";
    static constexpr char MousePeak[] = "MousePeak";
    static constexpr char IncreaseDecrease[] = "IncreaseDecrease";

    void SetGoal(int score);
    // Minutes and two-digit seconds.
    void SetTime(int time);

    // Each plays its object's "IncreaseDecrease" with the whoop.
    void AnimatePoints();
    void AnimatePointsText();
    void AnimateTime();
    void AnimateTimeText();
    // Plays "MousePeak", without a sound.
    void AnimateMousePeak();

    // Nothing to prepare: the texts are set before the menu opens.
    FrameTask Prepare() override;

protected:
    void Awake() override;

private:
    void animate(const char* name);

    Ref<Text> _time;
    Ref<Text> _points;
    SceneParts::Table<Animator> _animators;
};

}  // namespace mm::game
