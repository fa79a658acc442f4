/*
 * Holds a colour and does plain per-channel arithmetic on it. Results are not clamped, so sums and
 * unclamped blends can leave 0..1. Lerp limits only the blend factor, before handing over to
 * LerpUnclamped.
 */
#pragma once
#include "engine/math/Mathf.h"

namespace engine {

// Linear RGBA in 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // From 0xRRGGBB and an alpha.
    static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
        // The masks drop bits above the low 24; 0xFF8000 gives r 1, g 128/255 (about 0.502) and b
        // 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is scaled along with the colour; follow with WithAlpha to keep a chosen opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Clamp01(t)); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace engine
