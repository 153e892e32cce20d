#pragma once

#include "engine/render/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectOffset.h"

namespace mm {

class RectTransform;

// Lines its children up in a row or a column with padding and spacing. Children whose size it
// controls get their minimum, then up to their preferred size as room allows, then a share of
// what is left by their flexible size; the others keep their size and are aligned in their
// cell. Across the line each child takes the room of the line (up to its preferred size unless
// it is flexible).
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) {
        _padding = padding;
        LayoutInputs::Changed();
    }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { LayoutInputs::Set(_spacing, spacing); }
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor alignment) { LayoutInputs::Set(_alignment, alignment); }
    bool ChildControlSize(int axis) const { return _controlSize[axis]; }
    void SetChildControlSize(int axis, bool control) {
        LayoutInputs::Set(_controlSize[axis], control);
    }
    bool ChildForceExpand(int axis) const { return _forceExpand[axis]; }
    void SetChildForceExpand(int axis, bool expand) {
        LayoutInputs::Set(_forceExpand[axis], expand);
    }

    // Layout's two steps per axis: the sizes this group needs (children first), then the
    // placing of the children (parents first).
    void CalculateLayoutInput(int axis);
    void SetLayout(int axis);

    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {
        LayoutInputs::Changed();
    }

private:
    struct ChildSizes {
        float Min = 0;
        float Preferred = 0;
        float Flexible = 0;
    };

    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float StartOffset(const RectTransform& rect, int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const;
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
    static void PlaceChild(RectTransform& child, int axis, float position);

    bool _vertical;
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _controlSize[2] = {true, true};
    bool _forceExpand[2] = {true, true};
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace mm
