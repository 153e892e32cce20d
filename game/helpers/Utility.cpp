/*
 * Compares two rotations by their headings alone: each turns the forward axis, and atan2 of its x
 * and z gives the angle on the XZ plane, whatever the pitch.
 */
#include "game/helpers/Utility.h"

namespace mm::game {

namespace {

float Heading(const Quaternion& rotation) {
    const Vector3 forward = rotation * Vector3(0, 0, 1);
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

}  // namespace

float Utility::AngleDiffOnXZ(const Quaternion& rotationA, const Quaternion& rotationB) {
    float difference = Heading(rotationB) - Heading(rotationA);
    while (difference > 180.0f) {
        difference -= 360.0f;
    }
    // From a heading of 170 to one of -170 the raw difference is -340, and one pass makes it 20,
    // the short way round.
    while (difference < -180.0f) {
        difference += 360.0f;
    }
    return difference;
}

}  // namespace mm::game
