/*
 * Defines the ease list and computes each curve in one switch. Shared helpers supply the power and
 * bounce shapes, and in-out curves join two half-size pieces at the midpoint. Progress outside the
 * range is cut to the ends before the switch, so the formulas only see values strictly between 0
 * and 1.
 */
#pragma once
// The Penner eases. Evaluate maps linear progress in [0, 1] to eased progress; 0 and 1 map exactly to
// themselves. Inline and switch-dispatched so the per-frame tween loop pays no call per tween.
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

// The values index the name table in Ease.cpp, so an ease added or moved here needs the same
// change there.
enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Counted from the last enumerator; an ease added after InOutBounce must take its place here.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// Used wherever a tween sets no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// "OutQuad" -> Ease::OutQuad; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

namespace ease_detail {
inline constexpr float kEasePi = 3.14159265358979323846f;
inline constexpr float kBack = 1.70158f;
inline constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas, each reaching 1 where it meets the next. The second bottoms out at 0.75 when t =
// 1.5 / 2.75 and is back at 1 when t = 2 / 2.75, as 7.5625 * (0.5 / 2.75)^2 = 0.25.
inline float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// Needs n of at least 1; a smaller n still returns t.
inline float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
inline float InPow(float t, int n) {
    return Pow(t, n);
}
inline float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
inline float InOutPow(float t, int n) {
    // The factor makes the halves meet: for n = 3 the first gives 4 * 0.125 = 0.5 at the midpoint,
    // and the second 1 - 0.5. With n - 1 passed to Pow, n must be at least 2.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}
}  // namespace ease_detail

[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
    using namespace ease_detail;
    // The exact ends depend on these two returns: the InExpo formula alone would give 2^-10 at 0,
    // not 0. They also keep the circular eases from taking the root of a negative number.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kEasePi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kEasePi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kEasePi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
        case Ease::InElastic:
            // Swings below 0 on the way, so callers must accept results outside [0, 1]; OutElastic
            // likewise passes 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kEasePi / 3.0f));
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kEasePi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kEasePi / 4.5f));
            return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * s * 0.5f
                            : std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
        }
        case Ease::InBack:
            // Pulls back before advancing: t = 0.5 gives about 0.338 - 0.425 = -0.088. OutBack
            // mirrors this and overshoots 1.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half runs on doubled progress, u from 0 to 1 and then v from -1 to 0; both give
            // 0.5 at the midpoint.
            const float u = 2.0f * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            const float v = u - 2.0f;
            return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) * 0.5f;
        }
        case Ease::InBounce:
            // The in form is the out form turned around in both time and value.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that names no enumerator, which then runs as linear.
    return t;
}

}  // namespace engine
