#pragma once

#include "game/collidables/CoinBehavior.h"

namespace mm::game {

// Slows the game clock for a while.
class CoinSlowMotion : public CoinBehavior {
public:
    // Seconds the effect lasts.
    float Time = 7.0f;

    void Accept(ICoinVisitor& visitor) override { visitor.VisitCoin(*this); }
};

}  // namespace mm::game
