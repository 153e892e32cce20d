#pragma once

#include "game/collidables/CoinBehavior.h"

namespace mm::game {

// Multiplies the points of the coins collected for a while.
class CoinMultiplier : public CoinBehavior {
public:
    int Multiplicator = 2;
    // Seconds the effect lasts.
    float Time = 7.0f;

    void Accept(ICoinVisitor& visitor) override { visitor.VisitCoin(*this); }
};

}  // namespace mm::game
