#pragma once

#include "engine/core/Vector3.h"

namespace mm {

class Collider;

// One point of a contact, as seen by the receiving collider.
struct ContactPoint {
    Vector3 Point;
    // Unit normal pointing from OtherCollider into ThisCollider.
    Vector3 Normal;
    // Negative while the shapes overlap.
    float Separation = 0.0f;
    Collider* ThisCollider = nullptr;
    Collider* OtherCollider = nullptr;
};

}  // namespace mm
