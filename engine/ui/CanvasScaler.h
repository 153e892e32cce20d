#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInputs.h"

namespace mm {

// How big one interface unit is on screen, for the canvas on the same object. With a reference
// resolution the interface keeps its proportions on any window: the scale follows the width,
// the height or (by MatchWidthOrHeight, 0 width .. 1 height) a geometric blend of the two.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    CanvasScaler() { LayoutInputs::Changed(); }

    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { LayoutInputs::Set(_mode, mode); }
    Vector2 ReferenceResolution() const { return _reference; }
    // Sizes that are not positive are a programmer's mistake (std::invalid_argument).
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // The scale of ConstantPixelSize.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    // Pixels per interface unit on a screen of this size (1 for an empty screen).
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference = DefaultReferenceResolution;
    float _match = 0.5f;
    float _scaleFactor = 1.0f;
};

}  // namespace mm
