#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace mm {

// Children one below the other, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace mm
