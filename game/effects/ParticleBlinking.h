/*
 * Blinks particle system renderers by enabling and disabling them, through RendererBlinking.
 */
#pragma once

#include "engine/render/ParticleSystemRenderer.h"
#include "game/effects/RendererBlinking.h"

namespace mm::game {

class ParticleBlinking final : public RendererBlinking<ParticleSystemRenderer> {};

}  // namespace mm::game
