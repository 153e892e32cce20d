#pragma once

#include "engine/render/Renderer.h"
#include "game/effects/Blinking.h"

namespace mm::game {

// Blinks renderers of type T: visible means enabled.
template <class T = Renderer>
class RendererBlinking : public Blinking<T> {
protected:
    void SetVisible(T& renderer, bool visible) override { renderer.SetEnabled(visible); }
};

}  // namespace mm::game
