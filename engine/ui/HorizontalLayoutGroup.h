#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace mm {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace mm
