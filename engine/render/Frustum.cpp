#include "engine/render/Frustum.h"

#include <cmath>

namespace mm {

// Each plane is the last row of the matrix plus or minus one of the others (Gribb and
// Hartmann).
Frustum::Frustum(const Matrix4x4& viewProjection) {
    const Vector4 w = viewProjection.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = viewProjection.GetRow(axis);
        _planes[axis * 2] = w + row;
        _planes[axis * 2 + 1] = w - row;
    }
}

// The box is outside when its corner farthest along a plane's normal is behind that plane.
bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& plane : _planes) {
        const float reach = std::fabs(plane.x) * box.extents.x +
                            std::fabs(plane.y) * box.extents.y + std::fabs(plane.z) * box.extents.z;
        const float centre =
            plane.x * box.center.x + plane.y * box.center.y + plane.z * box.center.z + plane.w;
        if (centre + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace mm
