#pragma once

#include <optional>

namespace mm {

// Size requests of a control or group in the automatic layout: a fixed width or height in
// pixels, or a width that takes a share of the room left in a horizontal group. In a vertical
// group every entry spans the group's width.
struct GuiLayoutOptions {
    std::optional<float> Width;
    std::optional<float> Height;
    bool ExpandWidth = false;

    static GuiLayoutOptions ExpandingWidth() { return {std::nullopt, std::nullopt, true}; }
    static GuiLayoutOptions FixedWidth(float width) { return {width, std::nullopt, false}; }
    static GuiLayoutOptions FixedSize(float width, float height) { return {width, height, false}; }
};

}  // namespace mm
