#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

template <class Visit>
void PostOrder(RectTransform& rect, Visit& visit) {
    const SceneObject& object = rect.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (auto* childRect = child.GetComponent<RectTransform>();
            childRect != nullptr && child.ActiveInHierarchy()) {
            PostOrder(*childRect, visit);
        }
    }
    visit(rect);
}

template <class Visit>
void PreOrder(RectTransform& rect, Visit& visit) {
    visit(rect);
    const SceneObject& object = rect.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (auto* childRect = child.GetComponent<RectTransform>();
            childRect != nullptr && child.ActiveInHierarchy()) {
            PreOrder(*childRect, visit);
        }
    }
}

HorizontalOrVerticalLayoutGroup* GroupOf(const RectTransform& rect) {
    auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        auto measure = [axis](RectTransform& rect) {
            if (auto* group = GroupOf(rect)) {
                group->CalculateLayoutInput(axis);
            }
        };
        auto place = [axis](RectTransform& rect) {
            if (auto* fitter = rect.GetComponent<ContentSizeFitter>();
                fitter != nullptr && fitter->IsActiveAndEnabled()) {
                fitter->SetLayout(axis);
            }
            if (auto* group = GroupOf(rect)) {
                group->SetLayout(axis);
            }
        };
        PostOrder(root, measure);
        PreOrder(root, place);
    }
}

}  // namespace mm
