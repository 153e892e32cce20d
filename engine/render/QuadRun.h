#pragma once

#include <memory>
#include <optional>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace mm {

// Consecutive quads of a batch that share a texture and a clip: one draw call. A null texture
// draws plain colour; no clip draws on the whole screen.
struct QuadRun {
    std::shared_ptr<const Texture2D> Texture;
    std::optional<Rect> Clip;
    int First = 0;
    int Count = 0;
};

}  // namespace mm
