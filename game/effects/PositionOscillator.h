#pragma once

#include "engine/core/Vector3.h"
#include "game/effects/SimpleOscillator.h"

namespace mm::game {

// Three sine generators, one per axis, stepped together once per physics step.
class PositionOscillator {
public:
    // Angular frequencies in degrees per second.
    PositionOscillator(float omegaX, float amplitudeX, float omegaY, float amplitudeY, float omegaZ,
                       float amplitudeZ);

    void Reset();
    // The next sample of each axis times its factor.
    Vector3 NextResponse(float ampX, float ampY, float ampZ);
    Vector3 NextResponse(float amp) { return NextResponse(amp, amp, amp); }
    Vector3 NextResponse() { return NextResponse(1); }

private:
    SimpleOscillator _oscillatorX;
    SimpleOscillator _oscillatorY;
    SimpleOscillator _oscillatorZ;
};

}  // namespace mm::game
