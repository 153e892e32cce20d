#pragma once

namespace mm {

class RectTransform;

// Runs the layout of a subtree now: layout groups and content-size fitters, the width first
// and then the height (which may depend on it, as wrapped text does).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace mm
