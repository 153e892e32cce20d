#pragma once

#include <functional>

#include "game/collidables/ICoinVisitor.h"
#include "game/helpers/ActionTimer.h"

namespace mm::game {

// The points of the last visited coin and the multiplier that a multiplier coin switches on for
// a while.
class PointsVisitor final : public ICoinVisitor {
public:
    // The multiplier's countdown runs on `parent`; `action` hears when it starts and ends (the
    // multiplier is back at 1 by then), `progress` the whole seconds left.
    PointsVisitor(Component& parent, std::function<void(bool)> action,
                  std::function<void(int)> progress);

    int Value() const { return _multiplicator * _value; }
    // Ends the multiplier.
    void Reset() { _timer.Reset(); }

    void VisitCoin(CoinBehavior& coin) override;
    void VisitCoin(CoinInvincible& coin) override;
    void VisitCoin(CoinSlowMotion& coin) override;
    void VisitCoin(CoinMultiplier& coin) override;

private:
    static constexpr int PlainPoints = 1;
    static constexpr int SpecialPoints = 3;

    void OnTimerAction(bool active);

    int _value = 0;
    int _multiplicator = 1;
    std::function<void(bool)> _action;
    ActionTimer _timer;
};

}  // namespace mm::game
