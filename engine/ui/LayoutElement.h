#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInputs.h"

namespace mm {

// Sizes a layout group uses for this object in place of what its graphic or group would say.
// A value below 0 leaves that one to them; IgnoreLayout takes the object out of its parent's
// layout.
class LayoutElement final : public Component {
public:
    LayoutElement() { LayoutInputs::Changed(); }

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { LayoutInputs::Set(_ignoreLayout, ignore); }
    // Axis 0 is the width, 1 the height.
    float MinSize(int axis) const { return _min[axis]; }
    float PreferredSize(int axis) const { return _preferred[axis]; }
    float FlexibleSize(int axis) const { return _flexible[axis]; }
    void SetMinSize(int axis, float size) { LayoutInputs::Set(_min[axis], size); }
    void SetPreferredSize(int axis, float size) { LayoutInputs::Set(_preferred[axis], size); }
    void SetFlexibleSize(int axis, float size) { LayoutInputs::Set(_flexible[axis], size); }

private:
    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

}  // namespace mm
