#pragma once

#include <ostream>
#include <string>

#include "engine/core/Vector3.h"

namespace mm {

// A rotation of the game world. Angles are in degrees; a positive rotation about an axis is
// clockwise seen from the axis' tip (about y it turns +z towards +x).
class Quaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity: a zero quaternion is no rotation at all.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {}; }

    // Applies o first, then this.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v (this is expected to be of unit length).
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }
    // Exact comparison of the components; q and -q are the same rotation but compare unequal.
    constexpr bool operator==(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The reverse rotation of a unit quaternion.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Rotation about z, then about x, then about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // A zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose z axis points along forward and whose y axis is as close to up as
    // possible. A zero forward gives the identity; a forward parallel to up gives the
    // smallest turn of z onto forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The smallest rotation that turns the direction from into the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Angle in degrees between two rotations, in [0, 180]; 0 for nearly equal ones.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Blends take the shorter way round and give unit quaternions; the plain forms clamp t
    // to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by maxDegrees; gives to itself when it is that close.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Unit length; a (nearly) zero quaternion gives the identity.
    static Quaternion Normalize(const Quaternion& q);

    Quaternion normalized() const { return Normalize(*this); }
    // Degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. x lies in
    // [0, 90] or [270, 360); when x is 90 or 270, z is 0.
    Vector3 eulerAngles() const;
    // angle in [0, 360]; the x axis when the rotation is (nearly) none.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // "(x, y, z, w)" with five decimals.
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Quaternion& q);
};

}  // namespace mm
