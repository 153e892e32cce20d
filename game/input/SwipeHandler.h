#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Selectable.h"
#include "game/helpers/ActionTimer.h"
#include "game/input/IInputImplementator.h"
#include "game/input/ISwipeHandler.h"

namespace mm::game {

// The run's touch area: turns swipe progress into short left, right and jump pulses of 0.11
// seconds of game time after the last frame that moved fast enough in their direction. While
// interactable it takes every single-finger swipe on the screen, wherever it starts. With the
// keyboard steering of InputListener on, held arrow keys and space start the same pulses.
class SwipeHandler final : public Selectable, public ISwipeHandler, public IInputImplementator {
public:
    static constexpr float PulseSeconds = 0.11f;
    // The per-frame travel is measured against the distance that crosses this many pixels of
    // the screen's width (at most) in one second, and never against less than MinimumTravel.
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float MinimumTravel = 36.0f;

    enum class SwipeDirection { None, Up, Down, Left, Right };

    float HorizontalThreshold = 0.55f;
    float VerticalThreshold = 0.66f;

    SwipeHandler();

    // Interactable, active and enabled: where the touch is does not matter.
    bool IsHit(const Touch& touch) override;
    void OnSwipeStart(Vector2 start) override;
    void OnSwipe(Vector2 direction) override;
    void OnSwipeEnd(Vector2 end) override;

    // -1 while the left pulse runs, 1 while the right one does, else 0.
    float GetHorizontal() override;
    bool GetJump() override;
    float GetVertical() const { return _swipeDirection.y; }
    bool GetEscape() const { return false; }

    // The direction of a movement of `distance` pixels in this frame.
    SwipeDirection GetSwipeDirection(Vector2 distance) const;

protected:
    void Update() override;

private:
    void Pulse(SwipeDirection direction);

    Vector2 _swipeDirection;
    ActionTimer _jump{*this, nullptr, nullptr};
    ActionTimer _left{*this, nullptr, nullptr};
    ActionTimer _right{*this, nullptr, nullptr};
};

}  // namespace mm::game
