/*
 * Provides two-component vector arithmetic and a few measures built on it. The arithmetic
 * operators work per component and the compound ones reuse them, so a change to a basic operator
 * carries through. Division does not check for a zero divisor; normalized makes its own check.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length 1e-5 or less give zero instead of a division by a tiny number, so callers
    // can test the result for zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Clamp01(t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Signed angle from a to b in degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // atan2 takes the cross and dot products, whose common length factor cancels, so inputs
        // need not be unit length. From right to up they are 1 and 0, giving 90.
        return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * kRad2Deg;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
