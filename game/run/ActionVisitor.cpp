/*
 * Passes a coin's own Time on to the listeners of the matching event; it keeps no timer itself.
 */
#include "game/run/ActionVisitor.h"

#include "game/run/CoinInvincible.h"
#include "game/run/CoinSlowMotion.h"

namespace mm::game {

void ActionVisitor::VisitCoin(CoinInvincible& coin) {
    _invincible.Invoke(coin.Time);
}

void ActionVisitor::VisitCoin(CoinSlowMotion& coin) {
    _slowMotion.Invoke(coin.Time);
}

}  // namespace mm::game
