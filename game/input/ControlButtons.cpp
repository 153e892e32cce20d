/*
 * Turns pointer events on two child buttons into a steering value. The first enable finds the
 * buttons and binds their events to handlers that set and clear two pressed flags, and
 * GetHorizontal subtracts one flag from the other. Showing, hiding, enabling and disabling reach
 * the buttons through one checked accessor, which throws before that first enable or once a button
 * is destroyed. Wherever a release could go unheard, both flags are cleared.
 */
#include "game/input/ControlButtons.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/EventTrigger.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

constexpr int ActivateLayer = 0;

std::logic_error Misuse(std::string_view call, const std::string& rule) {
    return std::logic_error("ControlButtons::" + std::string(call) + ": " + rule);
}

bool ActiveSelf(const Button* button) {
    return button->GetSceneObject().ActiveSelf();
}

// Whether `object` is active as far as `top` goes. Inside an enable hook the children do not
// read as active in the hierarchy yet, though they are about to.
bool ActiveUpTo(const SceneObject& top, const SceneObject* object) {
    // Expects `top` to be `object` itself or one of its ancestors; the walk ends there without
    // testing the flag of `top`.
    for (; object != &top; object = object->Parent()) {
        if (!object->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

}  // namespace

float ControlButtons::GetHorizontal() {
    return (_rightPressed ? 1.0f : 0.0f) - (_leftPressed ? 1.0f : 0.0f);
}

void ControlButtons::ShowControls() {
    const auto buttons = Buttons("ShowControls");
    // One hidden button is enough to go on, and then both get a new wait, also the one that was
    // already showing.
    if (std::all_of(buttons.begin(), buttons.end(), ActiveSelf)) {
        return;
    }
    // Activation comes before the waits because a task does not start on an inactive owner.
    for (Button* button : buttons) {
        button->GetSceneObject().SetActive(true);
    }
    for (Button* button : buttons) {
        // The task runs on the button, so hiding it before the clip ends leaves "Ready" down.
        Ref<Animator> animator = AnimatorOf("ShowControls", *button);
        ComponentHelper::ExecuteOnAnimationFinish(*button, ActivateLayer, ActivateClip, [animator] {
            // The wait also ends when the animator is destroyed, so the Ref is tested before the
            // flag is raised.
            if (animator) {
                animator->SetBool(ReadyFlag, true);
            }
        });
    }
}

void ControlButtons::HideControls() {
    const auto buttons = Buttons("HideControls");
    if (std::none_of(buttons.begin(), buttons.end(), ActiveSelf)) {
        return;
    }
    for (Button* button : buttons) {
        AnimatorOf("HideControls", *button).SetBool(ReadyFlag, false);
        button->GetSceneObject().SetActive(false);
    }
    // An inactive button never hears the release of a finger that still holds it.
    ReleaseAll();
}

void ControlButtons::Enable() {
    SetReacting("Enable", true);
    ReleaseAll();
}

void ControlButtons::Disable() {
    // Letting go comes first, so the flags are cleared even when SetReacting throws. Once the
    // triggers are off, a finger's release would no longer clear them.
    ReleaseAll();
    SetReacting("Disable", false);
}

void ControlButtons::OnEnable() {
    // Later enables keep the buttons and listeners of the first; binding again would add a second
    // set of listeners.
    if (_found) {
        return;
    }
    // Both lookups come before any member is written: if either throws, `_found` stays false and
    // the next enable searches again.
    Button& left = FindButton(LeftName);
    Button& right = FindButton(RightName);
    _btnLeft = left;
    _btnRight = right;
    _found = true;
    Bind(left, &ControlButtons::OnButtonLefDown, &ControlButtons::OnButtonLeftUp);
    Bind(right, &ControlButtons::OnButtonRightDown, &ControlButtons::OnButtonRightUp);
}

void ControlButtons::OnDisable() {
    // The buttons go inactive with this object, and their releases with them.
    ReleaseAll();
}

Button& ControlButtons::FindButton(std::string_view name) const {
    std::vector<Button*> named;
    // The search includes inactive buttons because of how children read during this hook;
    // ActiveUpTo then drops those switched off themselves or under a switched-off parent.
    for (Button* button : GetComponentsInChildren<Button>(true)) {
        const SceneObject& object = button->GetSceneObject();
        if (object.Name() == name && ActiveUpTo(GetSceneObject(), &object)) {
            named.push_back(button);
        }
    }
    if (named.size() != 1) {
        throw Misuse("OnEnable", GetSceneObject().Name() +
                                     " needs exactly one active child button "
                                     "named \"" +
                                     std::string(name) + "\" when first enabled, found " +
                                     std::to_string(named.size()));
    }
    return *named.front();
}

void ControlButtons::Bind(Button& button, Handler down, Handler up) {
    EventTrigger& events = PointerEvents(button);
    // Wraps a handler as a listener that ignores the event data. The listeners belong to the
    // button's trigger, so they hold a Ref and do nothing once this component is destroyed.
    const auto call = [self = Ref<ControlButtons>(this)](Handler handler) {
        return [self, handler](PointerEventData&) {
            if (ControlButtons* buttons = self.Get()) {
                (buttons->*handler)();
            }
        };
    };
    events.PointerDown().AddListener(call(down));
    events.PointerUp().AddListener(call(up));
}

std::array<Button*, 2> ControlButtons::Buttons(std::string_view call) const {
    if (!_found) {
        throw Misuse(call,
                     "the buttons are found when the component is first enabled, which "
                     "has not happened yet");
    }
    if (!_btnLeft || !_btnRight) {
        throw Misuse(call, "a button has been destroyed");
    }
    return {_btnLeft.Get(), _btnRight.Get()};
}

void ControlButtons::SetReacting(std::string_view call, bool reacting) {
    for (Button* button : Buttons(call)) {
        // The pressed flags are fed by the trigger, not by the button's own click, so both are
        // switched together.
        button->SetInteractable(reacting);
        PointerEvents(*button).SetEnabled(reacting);
    }
}

void ControlButtons::ReleaseAll() {
    _leftPressed = false;
    _rightPressed = false;
}

Animator& ControlButtons::AnimatorOf(std::string_view call, Button& button) {
    auto* animator = button.GetComponent<Animator>();
    if (animator == nullptr) {
        throw Misuse(call, button.GetSceneObject().Name() + " has no animator component");
    }
    return *animator;
}

// Adds a trigger only when the button has none, so SetReacting switches the same one that Bind
// attached the listeners to.
EventTrigger& ControlButtons::PointerEvents(Button& button) {
    if (auto* events = button.GetComponent<EventTrigger>()) {
        return *events;
    }
    return button.GetSceneObject().AddComponent<EventTrigger>();
}

}  // namespace mm::game
