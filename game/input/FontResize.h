#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Sizes the text on its object by the screen's diagonal, once, when it starts.
class FontResize final : public Component {
public:
    static constexpr float ScaleFactorDefault = 61.2f;

    // Diagonal pixels per font size unit.
    float ScaleFactor = ScaleFactorDefault;

    // The diagonal of a `width` × `height` screen over `scaleFactor`, rounded toward zero.
    static int FontSizeFor(int width, int height, float scaleFactor);

protected:
    void Start() override;
};

}  // namespace mm::game
