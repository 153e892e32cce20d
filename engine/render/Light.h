#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace mm {

// A directional light, like the sun: it shines along its object's forward (+z) everywhere.
// The renderer uses the brightest enabled one.
class Light : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& colour) { _color = colour; }
    float Intensity() const { return _intensity; }
    // Negative intensities are taken as 0.
    void SetIntensity(float intensity);

    // The colour the light adds to a surface facing it.
    Color Radiance() const { return _color * _intensity; }

private:
    Color _color = Color::white();
    float _intensity = 1.0f;
};

}  // namespace mm
