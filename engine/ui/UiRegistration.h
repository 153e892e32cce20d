#pragma once

namespace mm {

class AssetStore;
class ComponentRegistry;

// The interface components with their settings (named as in the code, lower camel case) and
// animatable properties ("color" of graphics, "alpha" and "interactable" of canvas groups,
// "interactable" of selectables, "anchoredPosition" and "sizeDelta" of rectangles).
void RegisterUiComponents(ComponentRegistry& registry);
// Sprites ("Sprites/<name>.png", with an optional "Sprites/<name>.json" giving "border"
// [left, bottom, right, top] and "pixelsPerUnit") and fonts ("Default", "Bold", or
// "Fonts/<name>.ttf").
void RegisterUiAssets(AssetStore& assets);

}  // namespace mm
