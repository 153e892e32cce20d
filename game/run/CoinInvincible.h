#pragma once

#include "game/collidables/CoinBehavior.h"

namespace mm::game {

// Makes the mouse immune to obstacles and traps for a while.
class CoinInvincible : public CoinBehavior {
public:
    // Seconds the effect lasts.
    float Time = 7.0f;

    void Accept(ICoinVisitor& visitor) override { visitor.VisitCoin(*this); }
};

}  // namespace mm::game
