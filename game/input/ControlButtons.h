#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/input/IInputImplementator.h"

namespace mm {
class Animator;
class EventTrigger;
}  // namespace mm

namespace mm::game {

// A pair of on-screen buttons, the children "btnLeft" and "btnRight", that steer while held.
// Each button's EventTrigger (added when it has none) carries the pointer down and up to the
// handlers below; each button's animator plays "ActivateButton" when shown and then holds the
// flag "Ready".
class ControlButtons final : public Component, public IInputImplementator {
public:
    static constexpr const char* LeftName = "btnLeft";
    static constexpr const char* RightName = "btnRight";
    static constexpr const char* ActivateClip = "ActivateButton";
    static constexpr const char* ReadyFlag = "Ready";

    bool AnyPressed() const { return _leftPressed || _rightPressed; }
    // -1 while only the left button is held, 1 while only the right one is, else 0.
    float GetHorizontal() override;
    // The buttons only steer.
    bool GetJump() override { return false; }

    void OnButtonLefDown() { _leftPressed = true; }
    void OnButtonLeftUp() { _leftPressed = false; }
    void OnButtonRightDown() { _rightPressed = true; }
    void OnButtonRightUp() { _rightPressed = false; }

    // Activates both buttons unless both already are; each raises "Ready" once its
    // "ActivateButton" clip no longer plays.
    void ShowControls();
    // Lowers "Ready" and deactivates both buttons when at least one is active.
    void HideControls();
    void Enable();
    // Lets go of both buttons and stops them reacting to the pointer until Enable.
    void Disable();

protected:
    // The first time: finds the two buttons, which must be active then, and binds them.
    void OnEnable() override;
    void OnDisable() override;

private:
    using Handler = void (ControlButtons::*)();

    Button& FindButton(std::string_view name) const;
    void Bind(Button& button, Handler down, Handler up);
    std::array<Button*, 2> Buttons(std::string_view call) const;
    void SetReacting(std::string_view call, bool reacting);
    void ReleaseAll();
    static Animator& AnimatorOf(std::string_view call, Button& button);
    static EventTrigger& PointerEvents(Button& button);

    Ref<Button> _btnLeft;
    Ref<Button> _btnRight;
    bool _found = false;
    bool _leftPressed = false;
    bool _rightPressed = false;
};

}  // namespace mm::game
