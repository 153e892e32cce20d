/*
 * Answers which sizes a rectangle asks of its layout and which children a layout takes in. A live
 * LayoutElement is asked first, and where it holds a negative value the live layout group answers,
 * joined by the graphics for the preferred size. Nothing is kept between calls, so each answer
 * reflects the components as they stand.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

// A disabled element counts as absent: its sizes and its IgnoreLayout both lose their effect.
const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* element = rect.GetComponent<LayoutElement>();
    return element != nullptr && element->IsActiveAndEnabled() ? element : nullptr;
}

// What the object's live layout group needs, 0 without one.
template <class FromGroup>
float NeededByGroup(const RectTransform& rect, FromGroup fromGroup) {
    // A negative total from the group counts as 0, so a size read this way never drops below it.
    const auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled() ? std::max(0.0f, fromGroup(*group))
                                                           : 0.0f;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    // Decided for each axis alone: an element with a minimum width of 50 and a height of -1 sets
    // the width and leaves the height to the group.
    if (const LayoutElement* element = ElementOf(rect); element && element->MinSize(axis) >= 0) {
        return element->MinSize(axis);
    }
    return NeededByGroup(rect, [axis](const auto& group) { return group.TotalMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = 0;
    if (const LayoutElement* element = ElementOf(rect);
        element && element->PreferredSize(axis) >= 0) {
        // The element's value replaces the group and the graphics even when it is smaller: 40 here
        // wins over a text 90 wide.
        preferred = element->PreferredSize(axis);
    } else {
        preferred = NeededByGroup(
            rect, [axis](const auto& group) { return group.TotalPreferredSize(axis); });
        // The graphics' own sizes too, the largest of all.
        rect.GetSceneObject().VisitComponents<Graphic>([&](Graphic* graphic) {
            if (graphic->IsActiveAndEnabled()) {
                preferred = std::max(
                    preferred, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
            }
        });
    }
    // The minimum holds against the element's own value too: a preferred 40 with a minimum of 60
    // gives 60.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect);
        element && element->FlexibleSize(axis) >= 0) {
        return element->FlexibleSize(axis);
    }
    return NeededByGroup(rect, [axis](const auto& group) { return group.TotalFlexibleSize(axis); });
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    const SceneObject& object = rect.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        auto* childRect = child.GetComponent<RectTransform>();
        // Skipped children take no place in the result, so its indexes can differ from those of
        // the scene object's children.
        if (childRect == nullptr || !child.ActiveInHierarchy()) {
            continue;
        }
        const LayoutElement* element = ElementOf(*childRect);
        if (element == nullptr || !element->IgnoreLayout()) {
            children.push_back(childRect);
        }
    }
    return children;
}

}  // namespace mm
