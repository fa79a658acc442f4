/*
 * Supplies the vector arithmetic that the boxes, quaternions and matrices here are built on. Basic
 * operators work per component, and the geometric helpers combine them with Dot, Cross and
 * magnitude. Helpers that divide by a length or squared length test it first and return a defined
 * value for degenerate input. The bare division operator has no such test.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A length of 1e-5 or less yields the zero vector; Quaternion::AngleAxis and LookRotation test
    // for that to detect a missing direction.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    constexpr Vector2 xy() const { return {x, y}; }

    // Any index other than 0 or 1 selects z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the operands negates the result. Here right x up gives forward
    // and up x forward gives right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning target itself lands on it exactly, with no overshoot or rounding. The zero
        // test still matters for a negative maxDelta, where the first test fails and d / m would
        // be 0 / 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // Shortens without turning: (3, 4, 0) limited to 1 becomes (0.6, 0.8, 0). Shorter vectors
        // pass through unchanged.
        return m > maxLength && m > 0.0f ? v / m * maxLength : v;
    }
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) is
    // 6 / 4 = 1.5 times it, or (3, 0, 0). A nearly zero onNormal gives zero, so ProjectOnPlane
    // then returns v unchanged.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float d = Dot(onNormal, onNormal);
        return d < kEpsilon ? Vector3{} : onNormal * (Dot(v, onNormal) / d);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle between two vectors in degrees.
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can take the cosine of parallel vectors slightly past 1, where acos would give
        // NaN.
        return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
    }
    // The axis only picks the sign; the size is the full angle, not one measured in the plane
    // across the axis. Forward to right about up is +90, and exactly opposite vectors give +180
    // because their cross product is zero.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Compares squared distances to avoid a square root; the tolerance is an absolute distance, not
// relative to the vectors' size.
inline bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return (a - b).sqrMagnitude() <= tolerance * tolerance;
}

}  // namespace engine
