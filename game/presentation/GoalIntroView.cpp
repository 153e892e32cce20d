/*
 * Writes the target score and the time limit into two texts and plays animations on the objects
 * around them. Awake fills both texts and the animator table, so it comes before the setters and
 * the Animate operations. Four of these share one helper that adds the sound; the mouse's goes to
 * the table directly and stays silent.
 */
#include "game/presentation/GoalIntroView.h"

#include <string>

#include "game/audio/AudioController.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

void GoalIntroView::SetGoal(int score) {
    _points->SetText(std::to_string(score));
}

void GoalIntroView::SetTime(int time) {
    _time->SetText(ComponentHelper::FormatSeconds(time));
}

void GoalIntroView::AnimatePoints() {
    animate(Points);
}

void GoalIntroView::AnimatePointsText() {
    animate(PointsText);
}

void GoalIntroView::AnimateTime() {
    animate(Time);
}

void GoalIntroView::AnimateTimeText() {
    animate(TimeText);
}

void GoalIntroView::AnimateMousePeak() {
    SceneParts::Get(_animators, MousePeak, *this).Play(MousePeak, -1, 0);
}

void GoalIntroView::animate(const char* name) {
    SceneParts::Get(_animators, name, *this).Play(IncreaseDecrease, -1, 0);
    AudioController::Instance().Whoop().Play();
}

FrameTask GoalIntroView::Prepare() {
    co_return;
}

void GoalIntroView::Awake() {
    Menu::Awake();
    const auto texts = SceneParts::Keyed<Text>(*this, SceneParts::OwnName);
    _time = SceneParts::Get(texts, TimeText, *this);
    _points = SceneParts::Get(texts, PointsText, *this);
    _animators = SceneParts::Keyed<Animator>(*this, SceneParts::OwnName);
    // The results are dropped: looking up all the names here brings a missing animator to light at
    // set-up instead of in the middle of the presentation.
    for (const char* name : {Points, PointsText, Time, TimeText, MousePeak}) {
        SceneParts::Get(_animators, name, *this);
    }
}

}  // namespace mm::game
