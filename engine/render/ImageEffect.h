#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace mm {

// A full-screen pass on a camera. After the camera has drawn, each enabled effect on its object
// gets the picture so far and draws it into `destination` through a material with
// Graphics::Blit, in the order of the components; the last one's destination is the camera's
// target (null: its part of the screen). Both textures are the frame's: keep neither.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

}  // namespace mm
