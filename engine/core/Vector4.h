/*
 * Defines the 4D vector, treating w like the other three components throughout. It therefore
 * counts in Dot, and so in the lengths, angles and normalising that VectorMath<Vector4> derives
 * from Dot and operator[], as well as in scaling and comparison. No function here divides by w to
 * turn a homogeneous point back into a 3D one.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "engine/core/VectorMath.h"

namespace mm {

// A 4D vector: homogeneous points (w 1) and directions (w 0), shader parameters.
class Vector4 : public VectorMath<Vector4> {
public:
    static constexpr int Size = 4;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // The default w of 0 makes a direction, which a translation matrix leaves alone; a point needs
    // an explicit 1.
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 xyz() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float& operator[](int index) {
        CheckIndex(index, IndexRule);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        CheckIndex(index, IndexRule);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        // Two points with w 1 get an extra 1 from the last term: (1, 0, 0, 1) and (0, 1, 0, 1)
        // give 1, although their xyz parts are perpendicular.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(const Vector4& o) const {
        return {x + o.x, y + o.y, z + o.z, w + o.w};
    }
    // Point minus point gives w 1 - 1 = 0, a direction, whereas adding two points gives w 2.
    constexpr Vector4 operator-(const Vector4& o) const {
        return {x - o.x, y - o.y, z - o.z, w - o.w};
    }
    constexpr Vector4 operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
    constexpr Vector4 operator/(float f) const { return {x / f, y / f, z / f, w / f}; }
    friend constexpr Vector4 operator*(float f, const Vector4& v) { return v * f; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float f) { return *this = *this * f; }
    constexpr Vector4& operator/=(float f) { return *this = *this / f; }
    // Exact comparison of the components.
    constexpr bool operator==(const Vector4& o) const {
        // By float rules 0 equals -0, and a vector with a NaN component is unequal even to itself.
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

private:
    static constexpr const char* IndexRule = "Vector4::operator[]: the index must be 0, 1, 2 or 3";
};

}  // namespace mm
