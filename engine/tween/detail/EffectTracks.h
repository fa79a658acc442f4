#pragma once
// Punch, shake and jump: paths that return to (or land on) a point instead of mixing two ends. They have
// no From, ignore `relative`, and loop incrementally only as restarts.
#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace engine {
class RandomSource;
}

namespace engine::tween_detail {

// Where an effect writes: a vector of the transform, or (with no getter) a turn of the local rotation by
// Euler(offset) from where it stood when the effect started.
class EffectTarget {
  public:
    EffectTarget(Transform* transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3))
        : transform_(transform), get_(get), set_(set) {}
    // The value the effect starts from (zero for a turn).
    Vector3 Start();
    void Write(Vector3 v);

  private:
    Transform* transform_;
    Vector3 (Transform::*get_)() const;
    void (Transform::*set_)(Vector3);
    Quaternion startRotation_;
};

class PunchTrack {
  public:
    static constexpr bool kLoopsIncrementally = false;
    PunchTrack(EffectTarget target, Vector3 amount, float halfWaves, float elasticity)
        : target_(target), amount_(amount), halfWaves_(halfWaves), elasticity_(elasticity) {}
    void Start(RandomSource& /*random*/, bool /*relative*/) { start_ = target_.Start(); }
    void Apply(float t);

  private:
    EffectTarget target_;
    Vector3 start_;
    Vector3 amount_;
    float halfWaves_;
    float elasticity_;  // scales the swings back
};

class ShakeTrack {
  public:
    static constexpr bool kLoopsIncrementally = false;
    ShakeTrack(EffectTarget target, Vector3 strength, int points, float randomness, bool fadeOut)
        : target_(target), strength_(strength), points_(points), randomness_(randomness), fadeOut_(fadeOut) {}
    void Start(RandomSource& random, bool relative);
    void Apply(float t);

  private:
    EffectTarget target_;
    Vector3 start_;
    Vector3 strength_;
    int points_;
    Vector3* Path() { return path_.empty() ? shortPath_.data() : path_.data(); }

    // Offsets: zero, the points, zero again. A short shake keeps them in place, so starting one allocates
    // nothing.
    static constexpr int kShortPath = 40;
    float randomness_;  // degrees
    bool fadeOut_;
    std::array<Vector3, kShortPath> shortPath_;
    std::vector<Vector3> path_;  // a longer one
};

class JumpTrack {
  public:
    static constexpr bool kLoopsIncrementally = false;
    JumpTrack(EffectTarget target, Vector3 end, float power, int count)
        : target_(target), end_(end), power_(power), count_(static_cast<float>(count)) {}
    void Start(RandomSource& /*random*/, bool /*relative*/) { start_ = target_.Start(); }
    void Apply(float t);

  private:
    EffectTarget target_;
    Vector3 start_;
    Vector3 end_;
    float power_;  // height of each hop
    float count_;
};

}  // namespace engine::tween_detail
