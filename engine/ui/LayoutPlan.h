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
//
// Two plans are equal when their walks met the same rectangles in the same places with the same
// live layout parts (elements, groups, fitters, graphics, canvases): the hierarchy changed
// elsewhere, and a settled layout still holds.
class LayoutPlan {
public:
    explicit LayoutPlan(RectTransform& root);

    void Run() const;
    bool operator==(const LayoutPlan& other) const { return _seen == other._seen; }

private:
    struct Placing {
        ContentSizeFitter* Fitter;
        HorizontalOrVerticalLayoutGroup* Group;
    };

    void Measure(RectTransform& rect);
    void Place(RectTransform& rect);
    void Note(const RectTransform& rect);

    std::vector<HorizontalOrVerticalLayoutGroup*> _measuring;
    std::vector<Placing> _placing;
    // The walk in pre-order: each rectangle, its live layout parts, null after its children.
    std::vector<const void*> _seen;
};

}  // namespace mm
