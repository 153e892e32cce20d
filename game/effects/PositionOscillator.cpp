/*
 * Turns three sine generators into one offset vector for each call. The constructor converts the
 * angular frequencies to radians: 180 degrees per second become about 3.14.
 */
#include "game/effects/PositionOscillator.h"

namespace mm::game {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

PositionOscillator::PositionOscillator(float omegaX, float amplitudeX, float omegaY,
                                       float amplitudeY, float omegaZ, float amplitudeZ)
    : _oscillatorX(omegaX * DegreesToRadians, amplitudeX),
      _oscillatorY(omegaY * DegreesToRadians, amplitudeY),
      _oscillatorZ(omegaZ * DegreesToRadians, amplitudeZ) {
    Reset();
}

void PositionOscillator::Reset() {
    _oscillatorX.Reset();
    _oscillatorY.Reset();
    _oscillatorZ.Reset();
}

Vector3 PositionOscillator::NextResponse(float ampX, float ampY, float ampZ) {
    // Every axis advances even when its factor is 0, so the three stay in step.
    const float x = _oscillatorX.NextResponse();
    const float y = _oscillatorY.NextResponse();
    const float z = _oscillatorZ.NextResponse();
    return {x * ampX, y * ampY, z * ampZ};
}

}  // namespace mm::game
