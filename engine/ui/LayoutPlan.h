#pragma once

#include <vector>

namespace mm {

class ContentSizeFitter;
class HorizontalOrVerticalLayoutGroup;
class RectTransform;

// The layout work of a subtree in the order it runs: for each axis, the enabled layout groups
// measure children first (post-order), then the enabled fitters and groups place parents first
// (pre-order). The walk that finds them follows rectangles that are active in the hierarchy. A
// plan holds while the hierarchy stays as it was (SceneObject::HierarchyVersion).
class LayoutPlan {
public:
    explicit LayoutPlan(RectTransform& root);

    void Run() const;

private:
    struct Placing {
        ContentSizeFitter* Fitter;
        HorizontalOrVerticalLayoutGroup* Group;
    };

    void Measure(RectTransform& rect);
    void Place(RectTransform& rect);

    std::vector<HorizontalOrVerticalLayoutGroup*> _measuring;
    std::vector<Placing> _placing;
};

}  // namespace mm
