#pragma once

#include <vector>

namespace mm {

class RectTransform;

// The sizes that layout reads of a rectangle, per axis (0 width, 1 height), in interface
// units: its LayoutElement's where set, otherwise the larger of what its layout group and its
// graphic need. Preferred is never below minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // The active children that take part in the layout of `rect`, in order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);
};

}  // namespace mm
