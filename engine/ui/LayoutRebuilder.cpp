/*
 * Builds a layout plan for the subtree and runs it once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/LayoutPlan.h"

namespace mm {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutPlan(root).Run();
}

}  // namespace mm
