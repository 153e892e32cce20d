#include "engine/core/Bounds.h"

#include <cmath>

namespace mm {

Bounds Bounds::TransformBounds(const Matrix4x4& matrix, const Bounds& box) {
    // Each new half-extent is the sum of the magnitudes that the old ones contribute to that
    // axis: the box around the eight transformed corners, without walking them.
    Bounds result;
    result.center = matrix.MultiplyPoint3x4(box.center);
    for (int row = 0; row < 3; ++row) {
        float extent = 0.0f;
        for (int col = 0; col < 3; ++col) {
            extent += std::fabs(matrix(row, col)) * box.extents[col];
        }
        result.extents[row] = extent;
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const Bounds& box) {
    return out << "Center: " << box.center << ", Extents: " << box.extents;
}

}  // namespace mm
