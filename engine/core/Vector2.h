/*
 * Defines the 2D vector as two public floats plus the operations that depend on the number of
 * components. Lengths, normalising, unsigned angles, interpolation and printing come from
 * VectorMath<Vector2>, which calls back into Size, operator[], Dot and the arithmetic operators
 * here, so a change to one of these also changes the inherited functions.
 */
#pragma once

#include "engine/core/VectorMath.h"

namespace mm {

// A 2D vector: screen and touch positions, interface sizes.
class Vector2 : public VectorMath<Vector2> {
public:
    // Bounds the base's component loops and CheckIndex, so it must match the number of fields.
    static constexpr int Size = 2;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr float& operator[](int index) {
        // Throws std::out_of_range for a bad index; without it, anything but 0 would select y.
        CheckIndex(index, IndexRule);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        CheckIndex(index, IndexRule);
        return index == 0 ? x : y;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Angle in degrees in [-180, 180], positive when to lies counter-clockwise of from.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) gives 1 * 1 - 0 * 0 = 1,
        // so 90 degrees; swapped, it gives -1, so -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float f) const { return {x * f, y * f}; }
    // A zero f is not caught and gives infinite or NaN components; the base tests the length
    // before it divides by it.
    constexpr Vector2 operator/(float f) const { return {x / f, y / f}; }
    friend constexpr Vector2 operator*(float f, const Vector2& v) { return v * f; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float f) { return *this = *this * f; }
    constexpr Vector2& operator/=(float f) { return *this = *this / f; }
    // Exact comparison of the components.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }

private:
    static constexpr const char* IndexRule = "Vector2::operator[]: the index must be 0 or 1";
};

}  // namespace mm
