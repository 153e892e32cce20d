#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/MathText.h"

namespace mm {

namespace {

// Below this cosine of the x angle, y and z turn about the same axis and only their sum
// (or difference) is defined.
constexpr double GimbalCosine = 1e-6;

// Dot products above this are treated as equal rotations for slerp, where sin(theta) would
// divide by almost zero.
constexpr float SlerpLinearDot = 0.9995f;

constexpr Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

constexpr Quaternion Blend(const Quaternion& a, float wa, const Quaternion& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// b or -b, whichever lies on a's side, so that blends take the shorter way.
Quaternion SameHemisphere(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) < 0.0f ? Negated(b) : b;
}

// Degrees wrapped into [0, 360). Wrapping in double and checking after the conversion keeps
// a tiny negative angle from rounding up to 360.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * static_cast<double>(Mathf::Rad2Deg), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const float wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose columns are the given orthonormal axes.
Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    // Divide by the largest of the four terms to stay well conditioned.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return Quaternion::Normalize({(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4});
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return Quaternion::Normalize({s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s});
    }
    if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return Quaternion::Normalize({(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s});
    }
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return Quaternion::Normalize({(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s});
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
           AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 r = Vector3::Cross(up.normalized(), f).normalized();
    if (r == Vector3::zero()) {
        return FromToRotation(Vector3::forward(), f);
    }
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any axis across a.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(a, Vector3::up());
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (a x b, 1 + a.b) is twice the half angle's rotation.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return Normalize(Blend(a, 1.0f - t, SameHemisphere(a, b), t));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion near = SameHemisphere(a, b);
    const float dot = Dot(a, near);
    if (dot > SlerpLinearDot) {
        return LerpUnclamped(a, near, t);
    }
    const float theta = std::acos(Mathf::Min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    return Normalize(
        Blend(a, std::sin((1.0f - t) * theta) / sinTheta, near, std::sin(t * theta) / sinTheta));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-6f) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the matrix Ry * Rx * Rz, in double so that angles near the gimbal case keep
    // their precision. Scaling by 2 / |q|^2 gives a true rotation even if q drifted from unit
    // length.
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0.0) {
        return Vector3::zero();
    }
    const double s = 2.0 / norm;
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m01 = s * (qx * qy - qw * qz);
    const double m02 = s * (qx * qz + qw * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);
    const double m12 = s * (qy * qz - qw * qx);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);

    // m12 = -sin(x), m02 = sin(y) cos(x), m22 = cos(y) cos(x), m10 = sin(z) cos(x),
    // m11 = cos(z) cos(x).
    const double cosX = std::hypot(m02, m22);
    if (cosX > GimbalCosine) {
        return {WrapDegrees(std::atan2(-m12, cosX)), WrapDegrees(std::atan2(m02, m22)),
                WrapDegrees(std::atan2(m10, m11))};
    }
    // x = +-90: only y - z (looking down) or y + z (looking up) is defined; put it all in y.
    // m00 = cos(y -+ z), m01 = +-sin(y -+ z).
    if (m12 < 0.0) {
        return {90.0f, WrapDegrees(std::atan2(m01, m00)), 0.0f};
    }
    return {270.0f, WrapDegrees(std::atan2(-m01, m00)), 0.0f};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float sinHalf = v.magnitude();
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf < 1e-6f ? Vector3::right() : v / sinHalf;
}

std::string Quaternion::ToString() const {
    return MathText::Fixed(std::array{x, y, z, w}, 5);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << MathText::Precise(std::array{q.x, q.y, q.z, q.w});
}

}  // namespace mm
