#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace mm::game {

// Fits the viewport of the camera on its object to a 16:9 picture, with bars at the top and
// bottom of a narrower screen and at the sides of a wider one. Set once, when it starts (and not
// for a screen without a size).
class AspectRatioAdapter final : public Component {
public:
    static constexpr float TargetAspect = 16.0f / 9.0f;

    // The viewport for a screen of `width` × `height` pixels.
    static Rect ViewportFor(int width, int height);

protected:
    void Start() override;
};

}  // namespace mm::game
