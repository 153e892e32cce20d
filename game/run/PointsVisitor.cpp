/*
 * Keeps the worth of the last coin and a timed multiplier; each visit overwrites the value, and
 * the timer's end undoes the multiplier.
 */
#include "game/run/PointsVisitor.h"

#include <utility>

#include "game/run/CoinMultiplier.h"

namespace mm::game {

PointsVisitor::PointsVisitor(Component& parent, std::function<void(bool)> action,
                             std::function<void(int)> progress)
    : _action(std::move(action)),
      _timer(
          parent, [this](bool active) { OnTimerAction(active); }, std::move(progress)) {}

void PointsVisitor::VisitCoin(CoinBehavior&) {
    _value = PlainPoints;
}

void PointsVisitor::VisitCoin(CoinInvincible&) {
    _value = SpecialPoints;
}

void PointsVisitor::VisitCoin(CoinSlowMotion&) {
    _value = SpecialPoints;
}

void PointsVisitor::VisitCoin(CoinMultiplier& coin) {
    _value = SpecialPoints;
    // Set at once, so this coin is multiplied too: a multiplicator of 2 makes it worth 6.
    _multiplicator = coin.Multiplicator;
    _timer.ActiveFor(coin.Time);
}

void PointsVisitor::OnTimerAction(bool active) {
    if (!active) {
        // Done before the action, so a listener reading Value() sees the plain points.
        _multiplicator = 1;
    }
    if (_action) {
        _action(active);
    }
}

}  // namespace mm::game
