#pragma once

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"

namespace mm {

// The six planes of a view volume, normals pointing inwards, for culling boxes.
class Frustum {
public:
    // From a projection × view matrix of OpenGL's clip space (-w..w on every axis).
    explicit Frustum(const Matrix4x4& viewProjection);

    // True when some of the box may be inside: conservative near the corners of the volume.
    bool Intersects(const Bounds& box) const;

private:
    // (normal, distance): a point p is inside when dot(normal, p) + distance >= 0.
    std::array<Vector4, 6> _planes;
};

}  // namespace mm
