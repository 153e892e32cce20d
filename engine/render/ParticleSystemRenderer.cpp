/*
 * Finds the particle system on the same object and brings its world-space particle bounds into
 * this object's local space; without a system the bounds are default ones.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace mm {

ParticleSystem* ParticleSystemRenderer::System() const {
    return GetComponent<ParticleSystem>();
}

Bounds ParticleSystemRenderer::LocalBounds() const {
    const ParticleSystem* system = System();
    if (system == nullptr) {
        return {};
    }
    return Bounds::TransformBounds(GetTransform().WorldToLocalMatrix(),
                                   system->WorldParticleBounds());
}

}  // namespace mm
