/*
 * Builds, applies and inverts 4x4 transforms stored as sixteen column-major floats. The factories
 * fill a matrix column by column or element by element, and the point and direction products all
 * reduce to the matrix-vector product, differing in the w they feed in and in what they do with
 * the result. Column and row access checks its index first, while the arithmetic works on the raw
 * array directly. Results are new matrices; only SetColumn changes an existing one here.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace mm {

namespace {

// Perspective passes conditions built from `<` and `>`, which are false for NaN, so a NaN argument
// throws as well.
void Require(bool condition, const char* rule) {
    if (!condition) {
        throw std::invalid_argument(rule);
    }
}

// Hands the index back so that the check can sit inside the subscript, before an element address
// is formed.
int CheckedIndex(int index) {
    if (index < 0 || index > 3) {
        throw std::out_of_range("Matrix4x4::GetColumn/SetColumn/GetRow: the index must be 0..3");
    }
    return index;
}

}  // namespace

// Each of the first three columns is where one unit axis lands: turned by r, then stretched by its
// scale factor. With r a 90 degree turn about y and s.z = 2, column 2 becomes about (2, 0, 0, 0).
// The w of 0 keeps axes free of translation. r is expected to be of unit length, or it would add a
// scale of its own.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 result;
    result.SetColumn(0, Vector4(r * Vector3::right() * s.x, 0.0f));
    result.SetColumn(1, Vector4(r * Vector3::up() * s.y, 0.0f));
    result.SetColumn(2, Vector4(r * Vector3::forward() * s.z, 0.0f));
    result.SetColumn(3, Vector4(t, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    Require(fovYDegrees > 0.0f && fovYDegrees < 180.0f,
            "Matrix4x4::Perspective: fovYDegrees must lie between 0 and 180");
    Require(aspect > 0.0f, "Matrix4x4::Perspective: aspect must be positive");
    Require(near > 0.0f && far > near, "Matrix4x4::Perspective: needs 0 < near < far");
    // Cotangent of half the vertical angle: 90 degrees gives 1, so at depth 5 the upper edge of
    // the view is at y = 5.
    const float focal = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zero, not identity, because element (3, 3) must be 0 for w to be the depth
    // alone.
    Matrix4x4 result = zero();
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // These two terms give the depth mapping once divided by w. With near 1 and far 3 they are 2
    // and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    result(2, 2) = (far + near) / (far - near);
    result(2, 3) = -2.0f * far * near / (far - near);
    // Clip w is the view depth, positive in front of the camera.
    result(3, 2) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near,
                           float far) {
    // The planes need only differ, not be ordered: swapping bottom and top flips the y axis.
    Require(left != right && bottom != top && near != far,
            "Matrix4x4::Ortho: each pair of planes must differ");
    // The identity's bottom row stays 0 0 0 1, so w remains 1 and the result also suits
    // MultiplyPoint3x4.
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (far - near);
    // Moves the centre of each range to 0. For left 0 and right 10 the scale is 0.2 and the offset
    // -1, so x = 0 maps to -1 and x = 10 to 1.
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(far + near) / (far - near);
    return result;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const float* c = &m[CheckedIndex(index) * 4];
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const float* r = &m[CheckedIndex(index)];
    // Neighbours in a row lie four floats apart in the column-major array.
    return {r[0], r[4], r[8], r[12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    float* c = &m[CheckedIndex(index) * 4];
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

// Column by column, each the sum of this matrix's columns weighted by the other's, added in
// column order: the same sums, in the same order, as the vector product below.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        // The four weights that make up result column `col`: the matching column of the right-hand
        // matrix.
        const float* w = &o.m[col * 4];
        for (int row = 0; row < 4; ++row) {
            result.m[col * 4 + row] =
                m[row] * w[0] + m[4 + row] * w[1] + m[8 + row] * w[2] + m[12 + row] * w[3];
        }
    }
    return result;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 clip = *this * Vector4(p, 1.0f);
    // Needs a non-zero w. Under Perspective w equals p.z, so a point in the camera's own plane (z
    // = 0) has no projection.
    return clip.xyz() / clip.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // Equals the full product with w = 1, but leaves out the divide, so a projection matrix gives
    // wrong points here.
    return MultiplyVector(p) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    // A w of 0 cancels the fourth column, which holds the translation.
    return (*this * Vector4(v, 0.0f)).xyz();
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors over 2x2 sub-determinants; the layout is symmetric in rows and columns, so
    // it works on the column-major array as it stands.
    const float* a = m;
    Matrix4x4 inv;
    float* r = inv.m;
    r[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    r[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    r[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    r[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    r[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    r[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    r[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    r[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    r[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    r[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    r[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    r[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    r[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    r[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    r[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    r[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // Expands along the first column of the source, reusing the cofactors already in the first row
    // of `inv`; this must come before the division below changes them.
    const float determinant = a[0] * r[0] + a[1] * r[4] + a[2] * r[8] + a[3] * r[12];
    // Only an exact 0 counts as singular, so a tiny determinant is still divided by. An overflowed
    // or NaN one also gives zero(), which callers can compare against to detect failure.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return zero();
    }
    // Until here `inv` holds the adjugate; dividing by the determinant makes it the inverse.
    for (float& element : inv.m) {
        element /= determinant;
    }
    return inv;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            result(col, row) = (*this)(row, col);
        }
    }
    return result;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        // Float comparison: 0 equals -0, and a matrix holding a NaN is unequal even to itself.
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += (row > 0 ? " " : "") + GetRow(row).ToString();
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        // Rows go through Vector4's stream operator rather than ToString(), so the number format
        // is the one that operator chooses.
        out << (row > 0 ? " " : "") << matrix.GetRow(row);
    }
    return out;
}

}  // namespace mm
