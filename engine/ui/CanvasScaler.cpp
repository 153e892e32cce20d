/*
 * Turns a screen size into pixels per interface unit, either as a fixed factor or by comparing the
 * screen with a reference resolution. The setters keep the reference and the factor positive,
 * which the divisions and logarithms rely on.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"

namespace mm {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Written as a negation so that NaN is rejected too.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        throw std::invalid_argument(
            "CanvasScaler::SetReferenceResolution: both sizes must be positive");
    }
    LayoutInputs::Set(_reference, resolution);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    LayoutInputs::Set(_match, Mathf::Clamp01(match));
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        throw std::invalid_argument("CanvasScaler::SetScaleFactor: the factor must be positive");
    }
    LayoutInputs::Set(_scaleFactor, factor);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    if (!(screenSize.x > 0 && screenSize.y > 0)) {
        return 1.0f;
    }
    // Blending in log space: a window twice as wide and half as high keeps the scale at 1.
    const float logWidth = std::log2(screenSize.x / _reference.x);
    const float logHeight = std::log2(screenSize.y / _reference.y);
    // With the default reference and match 0.5, a 2160×1920 screen has logarithms 1 and 0, blended
    // to 0.5, so the scale is about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

}  // namespace mm
