#pragma once

#include <optional>

#include "game/collidables/ICoinVisitor.h"

namespace mm::game {

// Counts the coins collected in a row. The labyrinth runs towards -z, so a coin still lying
// between the first and the last coin of the combo was run past: the combo starts over.
class ComboVisitor final : public ICoinVisitor {
public:
    void Reset();
    // The coin just collected; call before letting the visitor walk the remaining coins.
    void CurrentHit(const CoinBehavior& coin);
    int Count() const { return _count; }

    void VisitCoin(CoinBehavior& coin) override { CheckMissed(coin); }
    void VisitCoin(CoinInvincible& coin) override;
    void VisitCoin(CoinSlowMotion& coin) override;
    void VisitCoin(CoinMultiplier& coin) override;

private:
    void CheckMissed(const CoinBehavior& coin);

    std::optional<float> _startZ;
    std::optional<float> _currentZ;
    int _count = 0;
};

}  // namespace mm::game
