/*
 * Sets the blink rhythm; a phase already running keeps its old length.
 */
#include "game/effects/BlinkingBase.h"

namespace mm::game {

void BlinkingBase::SetInterval(int ton, int toff) {
    Ton = ton;
    Toff = toff;
}

}  // namespace mm::game
