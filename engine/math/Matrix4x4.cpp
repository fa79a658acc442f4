/*
 * Builds transform and projection matrices, combines them and applies them to vectors. Vectors are
 * columns on the right, so in a * b the matrix b acts first, and translation sits in column 3.
 * Builders start from the identity that a default matrix holds and write only the cells that
 * differ. Points enter with w = 1 and directions with w = 0, which decides whether column 3
 * reaches them.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

// Expects a unit quaternion, since the diagonal relies on the squares summing to 1. Each column is
// where an axis lands: 90 degrees about y has y = w = 0.7071, so column 2 becomes (1, 0, 0) and
// forward turns to right, matching Quaternion's own vector product.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - w * z);
    r(0, 2) = 2 * (x * z + w * y);
    r(1, 0) = 2 * (x * y + w * z);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - w * x);
    r(2, 0) = 2 * (x * z - w * y);
    r(2, 1) = 2 * (y * z + w * x);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

// Same result as Translate * Rotate * Scale without the two full products. Scale multiplies whole
// columns so that it acts before the rotation; multiplying rows would stretch along the rotated
// axes instead.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Needs a nonzero aspect and f different from n. With n = 1 and f = 3 the depth row is 2z - 3,
// which after division by w = z gives -1 at z = 1 and 1 at z = 3.
Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
    Matrix4x4 r;
    float c = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
    // Clears the identity's diagonal; a 1 left at (3, 3) would be added to w and spoil the divide.
    for (float& v : r.m) v = 0.0f;
    r(0, 0) = c / aspect;
    r(1, 1) = c;
    r(2, 2) = (f + n) / (f - n);
    r(2, 3) = -2.0f * f * n / (f - n);
    // Copies view z into w, so the later divide shrinks distant points.
    r(3, 2) = 1.0f;
    return r;
}

// Each axis is scaled to a width of 2 and then shifted to centre on 0: l = 0 and rt = 800 send x =
// 0 to -1 and x = 800 to 1. The bottom row stays that of the identity, so w is unchanged. Opposite
// planes must differ or the division is by zero.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (rt - l);
    r(1, 1) = 2.0f / (t - b);
    r(2, 2) = 2.0f / (f - n);
    r(0, 3) = -(rt + l) / (rt - l);
    r(1, 3) = -(t + b) / (t - b);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

// Column by column, the four rows of a column side by side (so they compute together); each element sums
// its four products in order, starting from zero, as a plain row-times-column loop would.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // A separate result leaves both operands intact while they are read, even when o is this
    // matrix.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        const float* b = &o.m[col * 4];
        for (int row = 0; row < 4; ++row)
            r.m[col * 4 + row] =
                0.0f + m[row] * b[0] + m[4 + row] * b[1] + m[8 + row] * b[2] + m[12 + row] * b[3];
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = (*this) * Vector4(p, 1.0f);
    // A w of zero has no finite point to divide down to, so the undivided xyz is returned.
    return r.w != 0.0f ? r.xyz() / r.w : r.xyz();
}

// Discards w, so it agrees with MultiplyPoint only while the resulting w is 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return ((*this) * Vector4(p, 1.0f)).xyz(); }

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return ((*this) * Vector4(v, 0.0f)).xyz(); }

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// Fills inv with the adjugate, then divides by the determinant. The same formulas serve row-major
// and column-major arrays, because transposing a matrix transposes its inverse.
Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion on the column-major array.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column of the matrix times the first row of the adjugate, which reuses cofactors
    // already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A nearly singular matrix yields the identity, with no other signal to the caller. The limit
    // is absolute: a uniform scale of 1e-7 has determinant 1e-21 and falls under it.
    if (std::fabs(det) < 1e-20f) return r;
    float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * invDet;
    return r;
}

}  // namespace engine
