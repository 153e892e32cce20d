/*
 * Clamps intensities from below: -2 becomes 0, 3 stays 3.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace mm {

void Light::SetIntensity(float intensity) {
    _intensity = std::max(intensity, 0.0f);
}

}  // namespace mm
