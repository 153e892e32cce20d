/*
 * Computes the sizes of a row or column of children and then places them, one axis at a time.
 * CalculateLayoutInput sums or maximises the children's sizes into the stored totals; SetLayout
 * reads those totals, so it must run after it for the same axis. Both get a child's sizes from
 * SizesOf and treat the axis along the line differently from the one across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace mm {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (_controlSize[axis]) {
        sizes.Min = LayoutUtility::GetMinSize(child, axis);
        sizes.Preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.Flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled can neither shrink nor grow, so its minimum and
        // preferred size are both its present size.
        sizes.Min = sizes.Preferred = child.SizeDelta()[axis];
    }
    if (_forceExpand[axis]) {
        // Forced expansion gives a child a weight of at least 1, so children without a flexible
        // size of their own share the room equally.
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    }
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::PaddingOnAxis(int axis) const {
    return axis == 0 ? _padding.Horizontal() : _padding.Vertical();
}

// Relies on the anchors being numbered row by row, three to a row, from the upper left. Anchor 5
// gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_alignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f
                     : static_cast<float>(anchor / 3) * 0.5f;
}

// With size 200, padding 10 on both sides and 100 required, the surplus is 80; centred, the
// content starts at 10 + 40 = 50. When the content is too large the surplus is negative, and
// centred content sticks out on both sides.
float HorizontalOrVerticalLayoutGroup::StartOffset(const RectTransform& rect, int axis,
                                                   float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingOnAxis(axis);
    const float surplus = rect.Size()[axis] - required;
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const float padding = PaddingOnAxis(axis);
    // True when the axis runs across the line: y for a row, x for a column.
    const bool across = _vertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    const auto children = LayoutUtility::LayoutChildren(*rect);
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(sizes.Min + padding, totalMin);
            totalPreferred = std::max(sizes.Preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.Flexible, totalFlexible);
        } else {
            totalMin += sizes.Min + _spacing;
            totalPreferred += sizes.Preferred + _spacing;
            totalFlexible += sizes.Flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 50 with spacing 10
    // and padding 20 give 20 + 180 - 10 = 190. Without children just the padding remains.
    if (!across && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    _totalMin[axis] = totalMin;
    // Never below the minimum, which keeps the divisor in SetLayout from being negative.
    _totalPreferred[axis] = std::max(totalMin, totalPreferred);
    _totalFlexible[axis] = totalFlexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const float size = rect->Size()[axis];
    const bool across = _vertical != (axis == 1);
    const auto children = LayoutUtility::LayoutChildren(*rect);
    if (across) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            // A child takes the inner room between its limits: with 80 inside, minimum 20 and
            // preferred 50 it gets 50, or 80 if it is flexible. Its minimum wins when the room is
            // smaller.
            const ChildSizes sizes = SizesOf(*child, axis);
            const float required =
                Mathf::Clamp(inner, sizes.Min, sizes.Flexible > 0 ? size : sizes.Preferred);
            const float start = StartOffset(*rect, axis, required);
            if (_controlSize[axis]) {
                PlaceChild(*child, axis, start, required);
            } else {
                const float offset = (required - child->SizeDelta()[axis]) * AlignmentOnAxis(axis);
                PlaceChild(*child, axis, start + offset);
            }
        }
        return;
    }
    float position = axis == 0 ? _padding.Left : _padding.Top;
    float flexibleShare = 0;
    // Room beyond the preferred sizes either shifts the line as a block, when no child is
    // flexible, or is shared out by weight: 300 for a preferred 200 and a total weight of 2 gives
    // 50 per unit. The totals include padding, which StartOffset adds itself, so it is taken off
    // first.
    const float surplus = size - _totalPreferred[axis];
    if (surplus > 0) {
        if (_totalFlexible[axis] == 0) {
            position = StartOffset(*rect, axis, _totalPreferred[axis] - PaddingOnAxis(axis));
        } else {
            flexibleShare = surplus / _totalFlexible[axis];
        }
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero. With minimum 100, preferred 200 and size 150 the result
    // is 0.5, and each child gets the size halfway between its own two; below the minimum it stays
    // 0 and the line overflows.
    if (_totalMin[axis] != _totalPreferred[axis]) {
        minToPreferred =
            Mathf::Clamp01((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]));
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize = Mathf::Lerp(sizes.Min, sizes.Preferred, minToPreferred) +
                                sizes.Flexible * flexibleShare;
        if (_controlSize[axis]) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            const float offset = (childSize - child->SizeDelta()[axis]) * AlignmentOnAxis(axis);
            PlaceChild(*child, axis, position + offset);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child keeps its
        // whole cell.
        position += childSize + _spacing;
    }
}

// Positions count from the parent's left edge (x) or top edge (y, downwards).
void HorizontalOrVerticalLayoutGroup::PlaceChild(RectTransform& child, int axis, float position,
                                                 float size) {
    // The size must be set first, since the other overload reads it back to find the pivot.
    child.SetSizeDeltaOnAxis(axis, size);
    PlaceChild(child, axis, position);
}

void HorizontalOrVerticalLayoutGroup::PlaceChild(RectTransform& child, int axis, float position) {
    const float size = child.SizeDelta()[axis];
    const float edge = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorsOnAxis(axis, edge, edge);
    // The anchored position is that of the pivot, and y counts upwards from the top edge. Position
    // 10, size 40 and pivot 0.5 give 30 on x and -30 on y.
    const float pivot = child.Pivot()[axis];
    child.SetAnchoredPositionOnAxis(
        axis, axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot));
}

}  // namespace mm
