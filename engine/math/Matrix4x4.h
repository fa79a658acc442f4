#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-major 4x4 matrix (m[col * 4 + row]), ready for OpenGL.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion r);
    // Left-handed perspective mapping view z in [near, far] to clip depth [-1, 1].
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine only
    Vector3 MultiplyVector(Vector3 v) const;     // no translation
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
};

}  // namespace engine
