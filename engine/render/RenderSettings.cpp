/*
 * Clamps the density at zero, so -0.5 is stored as 0.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace mm {

void RenderSettings::SetFogDensity(float density) {
    _environment.FogDensity = std::max(density, 0.0f);
}

}  // namespace mm
