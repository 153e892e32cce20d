#pragma once

#include "engine/core/Event.h"
#include "game/collidables/ICoinVisitor.h"

namespace mm::game {

// Announces the timed effects of the special coins, with their length in seconds.
class ActionVisitor final : public ICoinVisitor {
public:
    Event<float>& Invincible() { return _invincible; }
    Event<float>& SlowMotion() { return _slowMotion; }

    void VisitCoin(CoinBehavior&) override {}
    void VisitCoin(CoinInvincible& coin) override;
    void VisitCoin(CoinSlowMotion& coin) override;
    void VisitCoin(CoinMultiplier&) override {}

private:
    Event<float> _invincible;
    Event<float> _slowMotion;
};

}  // namespace mm::game
