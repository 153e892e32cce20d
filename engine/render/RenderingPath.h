#pragma once

namespace mm {

// How a camera lights and fogs its scene. Deferred: the opaque geometry is drawn without the
// scene's fog, which an image effect then lays over it from the depth buffer (see
// DeferredFogEffect); what is see-through is still fogged as it is drawn.
enum class RenderingPath { Forward, Deferred };

}  // namespace mm
