/*
 * Sets a rectangle's size along one axis to the minimum or preferred size LayoutUtility reports
 * for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace mm {

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || _fit[axis] == FitMode::Unconstrained) {
        return;
    }
    const float size = _fit[axis] == FitMode::MinSize
                           ? LayoutUtility::GetMinSize(*rect, axis)
                           : LayoutUtility::GetPreferredSize(*rect, axis);
    // The cast needs RectTransform::Axis to number its members like the indices of _fit, 0 and 1.
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace mm
