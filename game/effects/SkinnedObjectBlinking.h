/*
 * Blinks skinned meshes by enabling and disabling their renderers, through RendererBlinking.
 */
#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/RendererBlinking.h"

namespace mm::game {

class SkinnedObjectBlinking final : public RendererBlinking<SkinnedMeshRenderer> {};

}  // namespace mm::game
