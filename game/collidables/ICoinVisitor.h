#pragma once

namespace mm::game {

class CoinBehavior;
class CoinInvincible;
class CoinMultiplier;
class CoinSlowMotion;

// Computes what a collected coin is worth; each coin kind calls the overload of its own kind.
class ICoinVisitor {
public:
    virtual ~ICoinVisitor() = default;

    virtual void VisitCoin(CoinBehavior& coin) = 0;
    virtual void VisitCoin(CoinInvincible& coin) = 0;
    virtual void VisitCoin(CoinSlowMotion& coin) = 0;
    virtual void VisitCoin(CoinMultiplier& coin) = 0;
};

}  // namespace mm::game
