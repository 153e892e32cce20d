/*
 * Keeps the two pictures of a switch in step with the toggle's value and its selection state. The
 * value decides which picture is enabled, through toggleHandler; the state decides the tint, which
 * the base class handles first and DoStateTransition then carries over to the "on" picture.
 */
#include "game/presentation/ToggleButton.h"

#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

void Enable(Graphic* graphic, bool enabled) {
    if (graphic != nullptr) {
        graphic->SetEnabled(enabled);
    }
}

}  // namespace

void ToggleButton::Awake() {
    Toggle::Awake();
    Enable(GraphicOn(), true);
    Enable(GraphicOff(), true);
}

void ToggleButton::Start() {
    // The listener hears only later changes, so the initial value is applied by hand.
    toggleHandler(IsOn());
    OnValueChanged().AddListener([self = Ref<ToggleButton>(this)](bool on) {
        if (self) {
            self->toggleHandler(on);
        }
    });
}

void ToggleButton::DoStateTransition(SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    Graphic* on = GraphicOn();
    if (on == nullptr || !on->Enabled()) {
        return;
    }
    const float duration = instant ? 0.0f : Colors().FadeDuration;
    // The handle is shared by all fades of this button, so that a new state restarts the fade.
    ComponentHelper::RestartFrameTask(
        *this, ComponentHelper::CrossFadeColor(*on, GetColor(state), duration), _handle);
}

void ToggleButton::toggleHandler(bool on) {
    Enable(GraphicOn(), on);
    Enable(GraphicOff(), !on);
}

Color ToggleButton::GetColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return Colors().HighlightedColor;
        case SelectionState::Pressed:
            return Colors().PressedColor;
        case SelectionState::Disabled:
            return Colors().DisabledColor;
        default:
            return Colors().NormalColor;
    }
}

}  // namespace mm::game
