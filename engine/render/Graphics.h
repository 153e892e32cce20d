#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace mm {

// Drawing outside the scene: what image effects use.
class Graphics {
public:
    // Draws `source` into `destination` (null: the screen) through `material` (null: a plain
    // copy), all of its passes or only `pass`. Inside OnRenderImage a destination that is the
    // end of the camera's chain takes the camera's viewport. Needs a RenderSystem (a
    // programmer's mistake otherwise: std::logic_error).
    static void Blit(const RenderTexture& source, RenderTexture* destination,
                     const Material* material = nullptr, int pass = -1);
    // Whether cameras can run image effects here: there is a renderer to run them.
    static bool SupportsImageEffects();
};

}  // namespace mm
