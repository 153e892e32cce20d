#pragma once

namespace mm {

// `Count` particles at once, `Time` seconds into each cycle of the system.
struct ParticleBurst {
    float Time = 0.0f;
    int Count = 0;
};

}  // namespace mm
