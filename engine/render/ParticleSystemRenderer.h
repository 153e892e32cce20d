#pragma once

#include "engine/render/Renderer.h"

namespace mm {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object as camera-facing quads through its
// first material (the material's colour and "_MainTex" multiply each particle's colour;
// without a material each quad is a soft round dot).
class ParticleSystemRenderer : public Renderer {
public:
    // Null when the object has no particle system.
    ParticleSystem* System() const;
    // Around the live particles.
    Bounds LocalBounds() const override;
};

}  // namespace mm
