/*
 * Turns pointer and selection events into one of five states and shows that state on the control.
 * The handlers record a flag and call UpdateSelectionState, which works the state out afresh and
 * passes it on only when it differs from the one last shown. ShowState then remembers it, and
 * DoStateTransition tints the target graphic or sets an animator trigger. Enabled controls share
 * one list, joined in OnEnable and left in OnDisable, so an override of either must call the base
 * method.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace mm {

namespace {

// The list holds plain pointers and owns nothing; OnDisable has to take a control out before it is
// destroyed.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> s_selectables;
    return s_selectables;
}

// Controllers name only the triggers they use; the others are not asked for.
bool HasTrigger(const Animator& animator, const std::string& name) {
    // The controller is used unchecked, so callers must first make sure there is one, as Trigger
    // does.
    for (const auto& parameter : animator.Controller()->Parameters()) {
        if (parameter.Type == AnimatorController::ParameterType::Trigger &&
            parameter.Name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

// This is the live list, not a copy: enabling or disabling a control while looping over it
// invalidates the loop's iterators.
const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registry();
}

void Selectable::Awake() {
    // A graphic assigned before this point is kept.
    if (_targetGraphic.Get() == nullptr) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    ShowState(true);
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // OnEnable works the state out from these flags, so a control disabled while pressed would
    // otherwise come back pressed.
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    _shown.reset();
    ClearState();
}

// Not through DoStateTransition: an override may start tasks, which a disabled control cannot.
void Selectable::ClearState() {
    if (_transition == Transition::ColorTint) {
        TintTo(Color::white(), true);
    } else if (_transition == Transition::Animation) {
        Trigger(_triggers.NormalTrigger);
    }
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    // The flag is already cleared here, so if dropping the selection calls back into OnDeselect,
    // the state found is Disabled.
    if (!interactable) {
        if (EventSystem* events = EventSystem::Current();
            events != nullptr && events->CurrentSelected() == &GetSceneObject()) {
            events->SetSelected(nullptr);
        }
    }
    UpdateSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

// The order of the tests is the priority. A press counts only while the pointer is inside: dragged
// off, a control holding the selection shows Selected, and one without it Normal.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::UpdateSelectionState() {
    // An empty _shown differs from every state, so nothing counts as shown yet.
    if (IsActiveAndEnabled() && _shown != CurrentSelectionState()) {
        ShowState(false);
    }
}

void Selectable::ShowState(bool instant) {
    const SelectionState state = CurrentSelectionState();
    // Recorded before the transition, so an override that calls UpdateSelectionState does not show
    // the same state again.
    _shown = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (_transition) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            // The order must match SelectionState, whose value is the index: Pressed is 2 and
            // picks PressedColor.
            const Color colours[] = {_colors.NormalColor, _colors.HighlightedColor,
                                     _colors.PressedColor, _colors.SelectedColor,
                                     _colors.DisabledColor};
            TintTo(colours[static_cast<int>(state)] * _colors.ColorMultiplier, instant);
            return;
        }
        case Transition::Animation: {
            // Indexed by state like the colours above, so a new state needs an entry in both
            // arrays.
            const std::string* triggers[] = {
                &_triggers.NormalTrigger, &_triggers.HighlightedTrigger, &_triggers.PressedTrigger,
                &_triggers.SelectedTrigger, &_triggers.DisabledTrigger};
            Trigger(*triggers[static_cast<int>(state)]);
            return;
        }
    }
}

void Selectable::TintTo(const Color& colour, bool instant) {
    if (Graphic* graphic = _targetGraphic.Get()) {
        graphic->CrossFadeColor(colour, instant ? 0.0f : _colors.FadeDuration, true, true);
    }
}

void Selectable::Trigger(const std::string& trigger) {
    auto* animator = GetComponent<Animator>();
    if (animator == nullptr || !animator->IsActiveAndEnabled() || !animator->Controller()) {
        return;
    }
    // All five are reset first, so a highlight trigger still waiting cannot act after the pressed
    // one is set.
    for (const std::string* name :
         {&_triggers.NormalTrigger, &_triggers.HighlightedTrigger, &_triggers.PressedTrigger,
          &_triggers.SelectedTrigger, &_triggers.DisabledTrigger}) {
        if (HasTrigger(*animator, *name)) {
            animator->ResetTrigger(*name);
        }
    }
    if (HasTrigger(*animator, trigger)) {
        animator->SetTrigger(trigger);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        if (EventSystem* events = EventSystem::Current()) {
            events->SetSelected(&GetSceneObject());
        }
    }
    // The press is recorded even when interaction is off; the control then shows Disabled, and
    // turns Pressed if interaction returns while the pointer is still down and inside.
    _pointerDown = true;
    UpdateSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    UpdateSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // _pointerDown stays set, so moving back in before the release shows Pressed again.
    _pointerInside = false;
    UpdateSelectionState();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    UpdateSelectionState();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    UpdateSelectionState();
}

}  // namespace mm
