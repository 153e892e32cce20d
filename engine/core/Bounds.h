#pragma once

#include <ostream>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace mm {

// An axis-aligned box: meshes, renderers and colliders report their extent as one.
class Bounds {
public:
    Vector3 center;
    // Half the size along each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows the box just enough to hold the point, or the other box.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // The faces count as inside.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Touching faces intersect.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = o.min();
        const Vector3 otherHi = o.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    // The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        return Vector3::Min(Vector3::Max(p, min()), max());
    }
    // Squared distance from p to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).sqrMagnitude();
    }

    // The axis-aligned box around box once transformed by matrix (affine).
    static Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& box);

    constexpr bool operator==(const Bounds& o) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Bounds& box);
};

}  // namespace mm
