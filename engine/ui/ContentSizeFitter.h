#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInputs.h"

namespace mm {

// Sizes its own rectangle to what its content needs, per axis.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() { LayoutInputs::Changed(); }

    FitMode Fit(int axis) const { return _fit[axis]; }
    void SetFit(int axis, FitMode mode) { LayoutInputs::Set(_fit[axis], mode); }

    void SetLayout(int axis);

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace mm
