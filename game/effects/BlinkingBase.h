#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// The rhythm shared by the blinking components: visible for `Ton` physics steps, hidden for
// `Toff`, beginning with a visible phase each time the component is enabled.
class BlinkingBase : public Component {
public:
    int Ton = 4;
    int Toff = 2;

    // Enabling starts the rhythm over; disabling leaves the members visible.
    void Activate(bool active) { SetEnabled(active); }
    void SetInterval(int ton, int toff);
};

}  // namespace mm::game
