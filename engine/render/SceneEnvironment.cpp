/*
 * Turns a distance into an amount of fog, by an exponential curve or along a linear range.
 */
#include "engine/render/SceneEnvironment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace mm {

float SceneEnvironment::FogAmount(float distance) const {
    if (!Fog) {
        return 0.0f;
    }
    if (Mode == FogMode::Exponential) {
        return 1.0f - std::exp(-FogDensity * std::max(distance, 0.0f));
    }
    // Handled apart because an empty range would divide by zero below.
    if (FogEnd <= FogStart) {
        return distance >= FogStart ? 1.0f : 0.0f;
    }
    // With fog from 100 to 300, a distance of 150 gives 50 / 200 = 0.25.
    return Mathf::Clamp01((distance - FogStart) / (FogEnd - FogStart));
}

}  // namespace mm
