/*
 * Forwards score, time, hits and multiplier state to the parts of the in-run display and plays the
 * control hints. Awake looks the parts up and has to run first, because the setters use them
 * unchecked. It throws for a missing blinking component or hit bar, whereas the two increase
 * animations are optional and are simply skipped. Prepare and ShowHelp hand a Ref of the view to
 * the coroutines that do the work over several frames.
 */
#include "game/presentation/RunView.h"

#include <string>
#include <utility>

#include "game/helpers/ComponentHelper.h"
#include "game/input/InputListener.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/SceneParts.h"

namespace mm::game {

namespace {

template <class T>
T& Required(T* found, const Component& owner, const std::string& what) {
    if (found == nullptr) {
        throw std::logic_error(owner.ToString() + " has no " + what);
    }
    return *found;
}

// An empty Ref is a normal case here: a text without an animator changes its value with no
// animation.
void Animate(const Ref<Animator>& machine) {
    if (machine) {
        machine->Play(RunView::IncreaseDecrease, -1, 0);
    }
}

}  // namespace

void RunView::SetScore(int score, bool animate) {
    _pointsText->SetText(std::to_string(score));
    if (animate) {
        Animate(_pointsAnimator);
    }
}

void RunView::SetTime(int time, bool animate, bool blinking) {
    _timeText->SetText(ComponentHelper::FormatSeconds(time));
    _timeBlinking->SetEnabled(blinking);
    if (animate) {
        Animate(_timeAnimator);
    }
}

void RunView::ShowTimer(bool visible, bool animate) {
    // Hides the parent of the time text, and so everything under it. SetTime still writes to the
    // text meanwhile, so the timer is up to date when it returns.
    _timeText->GetTransform().Parent()->GetSceneObject().SetActive(visible);
    if (visible && animate) {
        Animate(_timeAnimator);
    }
}

void RunView::AddHit(float value) {
    _hitBar->AddValue(value);
}

void RunView::SetHealthCheck(std::function<void(float)> check) {
    _hitBar->ValueCheck = std::move(check);
}

void RunView::MultiplyCountdown(int secondsLeft) {
    // With 4 seconds left the particles show steadily, at 3 they blink, and at 0 their object is
    // switched off.
    setScoreParticles(secondsLeft > 0, secondsLeft < 4);
}

void RunView::setScoreParticles(bool activate, bool blinking) {
    _pointsParticle->GetSceneObject().SetActive(activate);
    _pointsParticle->SetEnabled(blinking);
}

FrameTask RunView::Prepare() {
    return Preparing(Ref<RunView>(this));
}

FrameTask RunView::Preparing(Ref<RunView> view) {
    // Stands ahead of the first wait, so the bar is already reset while the task is still waiting
    // for the action bar.
    view->_hitBar->Reset();
    ActionBar::AnimateBack(false);
    MenuHelper::HideCurrencyAndOptions();
    while (MenuHelper::IsIn(ActionBar::OptionsGroup()) &&
           MenuHelper::IsIn(ActionBar::CurrencyGroup())) {
        co_await WaitForNextFrame{};
    }
}

FrameTask RunView::ShowHelp() {
    return Helping(Ref<RunView>(this));
}

FrameTask RunView::Helping(Ref<RunView> view) {
    const Ref<Animator> help = view->_helpAnimator;
    // Checked here and not in Awake, so a view without the "Help" animator still works as long as
    // nobody asks for help. The returned reference is not needed, only the throw.
    Required(help.Get(), *view, "\"Help\" animator");
    // Each wait is named first: g++ 12 destroys what a co_await expression makes twice.
    FrameTask left =
        ComponentHelper::WaitForInput([] { return InputListener::GetHorizontal() < 0; });
    FrameTask right =
        ComponentHelper::WaitForInput([] { return InputListener::GetHorizontal() > 0; });
    FrameTask jump = ComponentHelper::WaitForInput([] { return InputListener::GetJump(); });
    co_await WaitForSeconds{2};
    help->GetSceneObject().SetActive(true);
    help->Play(Left);
    // The hints go strictly in the order left, right, jump: each stays until its own input comes,
    // with a second's pause before the next. Without that input the task does not go on, and the
    // hint stays visible.
    co_await left;
    co_await WaitForSeconds{1};
    help->Play(Right);
    co_await right;
    co_await WaitForSeconds{1};
    help->Play(Up);
    co_await jump;
    co_await WaitForSeconds{1};
    help->GetSceneObject().SetActive(false);
}

void RunView::Awake() {
    Menu::Awake();
    const auto texts = SceneParts::Keyed<Text>(*this, SceneParts::ParentName);
    _pointsText = SceneParts::Get(texts, Points, *this);
    _timeText = SceneParts::Get(texts, Time, *this);
    _pointsAnimator = _pointsText->GetComponent<Animator>();
    _timeAnimator = _timeText->GetComponent<Animator>();
    _helpAnimator = SceneParts::FindNamed<Animator>(*this, Help);
    SceneObject& points = _pointsText->GetTransform().Parent()->GetSceneObject();
    // The search starts at the parent of the points text, so the particles may sit beside the
    // text, while the blinking of the time is looked for from the time text itself.
    _pointsParticle = Required(points.GetComponentInChildren<BlinkingBase>(true), *this,
                               "blinking multiplier particles below \"Points\"");
    _timeBlinking = Required(_timeText->GetSceneObject().GetComponentInChildren<BlinkingBase>(true),
                             *this, "blinking time");
    _hitBar = Required(GetComponentInChildren<HitBar>(true), *this, "hit bar");
    _timeBlinking->SetInterval(8, 4);
}

}  // namespace mm::game
