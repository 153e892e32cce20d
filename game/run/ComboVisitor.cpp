/*
 * Keeps the z of a combo's first and latest coin and its length. CurrentHit extends the combo,
 * then the visit to each remaining coin may cut it back; all coin kinds go through the same check.
 */
#include "game/run/ComboVisitor.h"

#include "engine/scene/Transform.h"
#include "game/helpers/Utility.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"

namespace mm::game {

void ComboVisitor::Reset() {
    _startZ.reset();
    _currentZ.reset();
    _count = 0;
}

void ComboVisitor::CurrentHit(const CoinBehavior& coin) {
    _currentZ = coin.GetTransform().Position().z;
    if (!_startZ) {
        _startZ = _currentZ;
    }
    ++_count;
}

void ComboVisitor::VisitCoin(CoinInvincible& coin) {
    CheckMissed(coin);
}

void ComboVisitor::VisitCoin(CoinSlowMotion& coin) {
    CheckMissed(coin);
}

void ComboVisitor::VisitCoin(CoinMultiplier& coin) {
    CheckMissed(coin);
}

void ComboVisitor::CheckMissed(const CoinBehavior& coin) {
    // A coin the mouse took earlier in this frame still lies there until the frame ends.
    if (_count <= 1 || !_startZ || !_currentZ || coin.Triggered()) {
        return;
    }
    // The latest z is the lower bound because the run goes towards -z. With coins taken at -10 and
    // -20, one left at -15 breaks the combo.
    if (Utility::InRange(coin.GetTransform().Position().z, *_currentZ, *_startZ)) {
        // The coin just taken opens the new combo, so the count restarts at 1, not 0.
        _count = 1;
        _startZ = _currentZ;
    }
}

}  // namespace mm::game
