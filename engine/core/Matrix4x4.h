#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace mm {

// A 4x4 transform acting on column vectors: (a * b) * p applies b first.
class Matrix4x4 {
public:
    // Column-major, as OpenGL reads it: element (row r, column c) at m[c * 4 + r].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // The identity.
    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 result;
        for (float& element : result.m) {
            element = 0.0f;
        }
        return result;
    }

    // Scales by s, then rotates by r, then translates by t.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& t) {
        return TRS(t, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(const Quaternion& r) { return TRS(Vector3::zero(), r, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& s) {
        return TRS(Vector3::zero(), Quaternion::identity(), s);
    }

    // Projections into OpenGL clip space for a camera at the origin looking along +z, x right,
    // y up. Depth z = near maps to NDC z -1 and z = far to +1 (OpenGL's own convention looks
    // along -z; this world looks along +z, so no flip). Throws std::invalid_argument unless
    // 0 < fovYDegrees < 180, aspect > 0 and 0 < near < far (for Ortho: left != right,
    // bottom != top, near != far).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    // Throw std::out_of_range for a row, column or index outside 0..3.
    constexpr float& operator()(int row, int col) { return m[Index(row, col)]; }
    constexpr float operator()(int row, int col) const { return m[Index(row, col)]; }
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, const Vector4& column);
    Vector4 GetRow(int index) const;
    // The translation part.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    // A point through the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point through an affine matrix (the bottom row is taken as 0 0 0 1): faster.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    // A singular matrix has no inverse: gives zero().
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Exact comparison of the elements.
    bool operator==(const Matrix4x4& o) const;

    // The four rows, "(m00, m01, m02, m03) (m10, ...".
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

private:
    static constexpr int Index(int row, int col) {
        if (row < 0 || row > 3 || col < 0 || col > 3) {
            throw std::out_of_range("Matrix4x4::operator(): row and column must be 0..3");
        }
        return col * 4 + row;
    }
};

}  // namespace mm
