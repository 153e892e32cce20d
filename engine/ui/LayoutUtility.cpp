#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* element = rect.GetComponent<LayoutElement>();
    return element != nullptr && element->IsActiveAndEnabled() ? element : nullptr;
}

// What the group and the graphics of the object need, the larger of the two.
template <class FromGroup, class FromGraphic>
float Needed(const RectTransform& rect, FromGroup fromGroup, FromGraphic fromGraphic) {
    float size = 0;
    if (const auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
        group != nullptr && group->IsActiveAndEnabled()) {
        size = std::max(size, fromGroup(*group));
    }
    for (Graphic* graphic : rect.GetSceneObject().GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            size = std::max(size, fromGraphic(*graphic));
        }
    }
    return size;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect); element && element->MinSize(axis) >= 0) {
        return element->MinSize(axis);
    }
    return Needed(
        rect, [axis](const auto& group) { return group.TotalMinSize(axis); },
        [](Graphic&) { return 0.0f; });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = 0;
    if (const LayoutElement* element = ElementOf(rect);
        element && element->PreferredSize(axis) >= 0) {
        preferred = element->PreferredSize(axis);
    } else {
        preferred = Needed(
            rect, [axis](const auto& group) { return group.TotalPreferredSize(axis); },
            [axis](Graphic& graphic) {
                return axis == 0 ? graphic.PreferredWidth() : graphic.PreferredHeight();
            });
    }
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect);
        element && element->FlexibleSize(axis) >= 0) {
        return element->FlexibleSize(axis);
    }
    return Needed(
        rect, [axis](const auto& group) { return group.TotalFlexibleSize(axis); },
        [](Graphic&) { return 0.0f; });
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    const SceneObject& object = rect.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        auto* childRect = child.GetComponent<RectTransform>();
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
