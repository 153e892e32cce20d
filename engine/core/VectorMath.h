#pragma once

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/MathText.h"
#include "engine/core/Mathf.h"

namespace mm {

// What Vector2, Vector3 and Vector4 share. V derives from VectorMath<V> and provides
// `static constexpr int Size`, a zero default constructor, component access through
// operator[], Dot, and the arithmetic operators.
template <typename V>
class VectorMath {
public:
    constexpr float sqrMagnitude() const { return V::Dot(Self(), Self()); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    // Unit length in the same direction; zero when the magnitude is below 1e-5.
    V normalized() const {
        const float length = magnitude();
        return length > NormalizeEpsilon ? Self() / length : V{};
    }
    void Normalize() { static_cast<V&>(*this) = normalized(); }

    // The display form, "(1.0, 2.0, 3.0)".
    std::string ToString() const { return MathText::Fixed(Components(), 1); }

    static float Distance(const V& a, const V& b) { return (a - b).magnitude(); }

    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const V& from, const V& to) {
        // Double precision keeps small angles: acos is flat near 1.
        double dot = 0.0;
        double fromSqr = 0.0;
        double toSqr = 0.0;
        for (int i = 0; i < V::Size; ++i) {
            dot += static_cast<double>(from[i]) * to[i];
            fromSqr += static_cast<double>(from[i]) * from[i];
            toSqr += static_cast<double>(to[i]) * to[i];
        }
        const double denominator = std::sqrt(fromSqr * toSqr);
        if (denominator < 1e-15) {
            return 0.0f;
        }
        const double cosine = std::fmax(-1.0, std::fmin(1.0, dot / denominator));
        return static_cast<float>(std::acos(cosine) * static_cast<double>(Mathf::Rad2Deg));
    }

    static constexpr V Lerp(const V& a, const V& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr V LerpUnclamped(const V& a, const V& b, float t) { return a + (b - a) * t; }

    // Moves current towards target by at most maxDistanceDelta, never past it.
    static V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
        const V delta = target - current;
        const float distance = delta.magnitude();
        if (distance <= maxDistanceDelta || distance == 0.0f) {
            return target;
        }
        return current + delta / distance * maxDistanceDelta;
    }

    static V ClampMagnitude(const V& v, float maxLength) {
        const float sqrLength = v.sqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            return v / std::sqrt(sqrLength) * maxLength;
        }
        return v;
    }

    // The part of v along onNormal; zero when onNormal is zero.
    static V Project(const V& v, const V& onNormal) {
        const float sqrLength = V::Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) {
            return V{};
        }
        return onNormal * (V::Dot(v, onNormal) / sqrLength);
    }

    // Every component within eps of the other's.
    static bool Approximately(const V& a, const V& b, float eps = 1e-5f) {
        for (int i = 0; i < V::Size; ++i) {
            if (!(std::fabs(a[i] - b[i]) <= eps)) {
                return false;
            }
        }
        return true;
    }

    friend std::ostream& operator<<(std::ostream& out, const V& v) {
        return out << MathText::Precise(v.Components());
    }

protected:
    static constexpr float NormalizeEpsilon = 1e-5f;

    constexpr VectorMath() = default;

    // Component access out of range is a programmer's mistake.
    static constexpr void CheckIndex(int index, const char* rule) {
        if (index < 0 || index >= V::Size) {
            throw std::out_of_range(rule);
        }
    }

private:
    constexpr const V& Self() const { return static_cast<const V&>(*this); }

    auto Components() const {
        std::array<float, V::Size> values{};
        for (int i = 0; i < V::Size; ++i) {
            values[i] = Self()[i];
        }
        return values;
    }
};

}  // namespace mm
