/*
 * Walks a subtree of active rectangles when a plan is built and keeps what it finds: two ordered
 * lists of layout work and a trace of the walk. The lists let the layout run again without
 * searching the hierarchy, and the trace is what two plans are compared by. Both hold raw
 * pointers, so a plan must not run once a component in it is gone. An inactive root leaves all of
 * them empty, and running such a plan does nothing.
 */
#include "engine/ui/LayoutPlan.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

template <class T>
T* Live(const RectTransform& rect) {
    auto* component = rect.GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

template <class Visit>
void ForEachChildRect(const RectTransform& rect, Visit&& visit) {
    const SceneObject& object = rect.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (auto* childRect = child.GetComponent<RectTransform>();
            childRect != nullptr && child.ActiveInHierarchy()) {
            visit(*childRect);
        }
    }
}

}  // namespace

LayoutPlan::LayoutPlan(RectTransform& root) {
    if (root.GetSceneObject().ActiveInHierarchy()) {
        Measure(root);
        Place(root);
    }
}

void LayoutPlan::Measure(RectTransform& rect) {
    ForEachChildRect(rect, [this](RectTransform& child) { Measure(child); });
    // Added after the recursion, so a group comes up for measuring once the groups below it have
    // been measured on the same axis.
    if (auto* group = Live<HorizontalOrVerticalLayoutGroup>(rect)) {
        _measuring.push_back(group);
    }
}

void LayoutPlan::Place(RectTransform& rect) {
    Placing step{Live<ContentSizeFitter>(rect), Live<HorizontalOrVerticalLayoutGroup>(rect)};
    if (step.Fitter != nullptr || step.Group != nullptr) {
        _placing.push_back(step);
    }
    // Noted even without layout parts, so a plain rectangle that comes, goes or moves also makes
    // two plans differ.
    Note(rect);
    ForEachChildRect(rect, [this](RectTransform& child) { Place(child); });
    // The null closes the rectangle and keeps nesting apart from order: B and C side by side in A
    // give A B null C null null, while C inside B gives A B C null null null.
    _seen.push_back(nullptr);
}

void LayoutPlan::Note(const RectTransform& rect) {
    _seen.push_back(&rect);
    for (const auto& owned : rect.GetSceneObject().Components()) {
        const Component* component = owned.get();
        const bool part = ComponentCast<LayoutElement>(component) != nullptr ||
                          ComponentCast<HorizontalOrVerticalLayoutGroup>(component) != nullptr ||
                          ComponentCast<ContentSizeFitter>(component) != nullptr ||
                          ComponentCast<Graphic>(component) != nullptr ||
                          ComponentCast<Canvas>(component) != nullptr ||
                          ComponentCast<CanvasScaler>(component) != nullptr;
        // Disabled parts stay out, so switching one on or off changes the trace.
        if (part && component->IsActiveAndEnabled()) {
            _seen.push_back(component);
        }
    }
}

void LayoutPlan::Run() const {
    for (int axis = 0; axis < 2; ++axis) {
        for (HorizontalOrVerticalLayoutGroup* group : _measuring) {
            group->CalculateLayoutInput(axis);
        }
        for (const Placing& step : _placing) {
            // The fitter goes ahead of the group on the same object, so the group places its
            // children in the size just fitted.
            if (step.Fitter != nullptr) {
                step.Fitter->SetLayout(axis);
            }
            if (step.Group != nullptr) {
                step.Group->SetLayout(axis);
            }
        }
    }
}

}  // namespace mm
