/*
 * Start records where the target stands, and each Apply writes an absolute value computed from
 * that record and the progress t, so frames never accumulate error and Start must come first.
 */
#include "engine/tween/detail/EffectTracks.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween_detail {

Vector3 EffectTarget::Start() {
    if (get_) return (transform_->*get_)();
    // Kept so that Write turns from this rotation each time instead of adding to the previous
    // turn.
    startRotation_ = transform_->localRotation();
    return {};
}

void EffectTarget::Write(Vector3 v) {
    if (get_)
        (transform_->*set_)(v);
    else
        transform_->SetLocalRotation(startRotation_ * Quaternion::Euler(v));
}

void PunchTrack::Apply(float t) {
    // With 3 half-waves and elasticity 0.5, t = 0.5 gives a sine of -1, scaled to -0.5 and then
    // faded to -0.25 of the amount.
    float wave = std::sin(kPi * halfWaves_ * t);
    if (wave < 0.0f) wave *= elasticity_;
    target_.Write(start_ + amount_ * ((1.0f - t) * wave));
}

// Each point lies within `randomness` degrees of the reverse of the one before, scaled by the strength per
// axis.
void ShakeTrack::Start(RandomSource& random, bool /*relative*/) {
    start_ = target_.Start();
    const auto length = static_cast<size_t>(points_) + 2;
    // Both branches zero the whole path, since the loop fills only the points between the two
    // ends, which must stay zero.
    if (length > shortPath_.size())
        path_.assign(length, Vector3{});
    else
        shortPath_.fill(Vector3{});
    Vector3* path = Path();
    Vector3 direction = random.onUnitSphere();
    for (int i = 0; i < points_; ++i) {
        if (i > 0) {
            const Vector3 back = -direction;
            Vector3 axis = Vector3::Cross(back, random.onUnitSphere());
            // A random vector nearly parallel to back gives no usable axis to normalize, so fixed
            // ones stand in.
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(back, Vector3::right());
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up();
            direction = Quaternion::AngleAxis(random.Range(0.0f, randomness_), axis.normalized()) * back;
        }
        // Four points fade as 1, 0.75, 0.5, 0.25.
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(points_) : 1.0f;
        path[i + 1] = Vector3::Scale(strength_, direction) * fade;
    }
}

void ShakeTrack::Apply(float t) {
    const float segment = t * static_cast<float>(points_ + 1);
    int i = static_cast<int>(segment);
    // At t = 1 with 4 points, segment is 5; clamping i to 4 mixes fully into path[5], the closing
    // zero, without reading past it.
    if (i > points_) i = points_;
    const Vector3* path = Path();
    target_.Write(start_ + MixValue(path[i], path[i + 1], segment - static_cast<float>(i)));
}

void JumpTrack::Apply(float t) {
    const float hops = t * count_;
    // Progress within the current hop. The parabola peaks at power_ when f is 0.5 and is zero at
    // whole hops, so t = 1 lands on end_.
    const float f = hops - std::floor(hops);
    target_.Write(MixValue(start_, end_, t) + Vector3::up() * (power_ * 4.0f * f * (1.0f - f)));
}

}  // namespace engine::tween_detail
