/*
 * Defines the 3D vector with its component-wise arithmetic, the named axis directions and the
 * cross product. It supplies Size, operator[], Dot and the operators to VectorMath<Vector3>, which
 * derives lengths, angles and projections from them; ProjectOnPlane and SignedAngle build in turn
 * on the base's Project and Angle. Cross and the direction constants must agree on their signs,
 * since SignedAngle depends on them for its sense of rotation.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/VectorMath.h"

namespace mm {

// A point or direction of the game world: x right, y up, z forward, left-handed.
class Vector3 : public VectorMath<Vector3> {
public:
    static constexpr int Size = 3;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 does not silently become a Vector3 with z 0 when passed as an
    // argument.
    constexpr explicit Vector3(const Vector2& v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}

    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float& operator[](int index) {
        // After this check the final branch below can only mean index 2.
        CheckIndex(index, IndexRule);
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr float operator[](int index) const {
        CheckIndex(index, IndexRule);
        return index == 0 ? x : (index == 1 ? y : z);
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The usual formula; in this left-handed world Cross(right, up) is forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // For right (1, 0, 0) and up (0, 1, 0) only the last term is nonzero: 1 * 1 - 0 * 0 = 1,
        // giving (0, 0, 1). Swapping the arguments negates the result.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // v without its part along planeNormal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // planeNormal need not have unit length, since Project divides by its squared length: v
        // (1, 2, 3) with normal (0, 2, 0) gives 4 / 4 = 1, so (0, 2, 0) is taken off and (1, 0, 3)
        // remains. A zero normal leaves v unchanged.
        return v - Project(v, planeNormal);
    }
    // Angle in degrees in [-180, 180], positive when a positive rotation about axis turns from
    // towards to (clockwise seen from the tip of axis).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // The axis decides only the sign: forward to right about up has cross product (0, 1, 0)
        // and dot 1, so 90 degrees. The size is the full angle between the vectors, not the angle
        // between their projections around the axis.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
    friend constexpr Vector3 operator*(float f, const Vector3& v) { return v * f; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float f) { return *this = *this * f; }
    constexpr Vector3& operator/=(float f) { return *this = *this / f; }
    // Exact comparison of the components.
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

private:
    static constexpr const char* IndexRule = "Vector3::operator[]: the index must be 0, 1 or 2";
};

}  // namespace mm
