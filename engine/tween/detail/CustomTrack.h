/*
 * Type-erased tracks: a CustomTrack owns a CustomTrackBase whose ValueTrack mixes two ends of one
 * value type and reads and writes through an access object. Start captures the current value, and
 * Apply then writes the mixture for a given progress. SetFrom turns the tween round instead, after
 * which Start leaves both ends alone. Get may rely on its object being there, so Alive has to hold
 * before a track is started or given a from value.
 */
#pragma once
// Tracks for everything without a dedicated array: values through a getter and setter, material and text
// colours, material floats. One virtual call per update; these are the rarer tweens.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"

namespace engine::tween_detail {

// What From(value) carries to a track of any value type.
using AnyValue = std::variant<float, double, int, Vector2, Vector3, Vector4, Color, Quaternion>;

template <class V>
V MixValue(V a, V b, float s) {
    // Rounds to the nearest int rather than truncating: 0 to 5 at 0.5 gives 2.5, stored as 3. The
    // sum is done in double, which holds 32-bit ints exactly where float does not.
    if constexpr (std::is_same_v<V, int>) {
        return static_cast<int>(std::lround(static_cast<double>(a) * (1.0 - s) + static_cast<double>(b) * s));
    } else if constexpr (std::is_same_v<V, double>) {
        return a * (1.0 - static_cast<double>(s)) + b * static_cast<double>(s);
    } else if constexpr (std::is_same_v<V, float>) {
        return a * (1.0f - s) + b * s;
    } else {
        return a * (1.0f - s) + b * s;
    }
}

class CustomTrackBase {
  public:
    virtual ~CustomTrackBase() = default;
    virtual bool Alive() const { return true; }
    virtual void Start(bool relative) = 0;
    virtual void Apply(float s) = 0;
    // False when the value has another type than the track.
    virtual bool SetFrom(const AnyValue& value, bool relative) = 0;
};

// A track of value type V with a way to read and write it.
template <class V, class Access>
class ValueTrack final : public CustomTrackBase {
  public:
    ValueTrack(Access access, V to) : access_(std::move(access)), to_(to) {}
    bool Alive() const override { return access_.Alive(); }
    // Needs to run once per tween: with relative set, another call would add the start value to
    // to_ again.
    void Start(bool relative) override {
        if (fromSet_) return;
        from_ = access_.Get();
        if (relative) to_ = to_ + from_;
    }
    // At exactly 1 the end value itself is written, free of mixing error. Other values of s are
    // not clamped, so 1.2 between 0 and 10 writes 12.
    void Apply(float s) override { access_.Set(s == 1.0f ? to_ : MixValue(from_, to_, s)); }
    // The current value becomes the end. With a current value of 10, a from value of 2 runs 2 to
    // 10, or 12 to 10 when relative. The start is written at once, before the first Apply. On a
    // type mismatch nothing changes.
    bool SetFrom(const AnyValue& value, bool relative) override {
        const V* v = std::get_if<V>(&value);
        if (!v) return false;
        const V current = access_.Get();
        from_ = relative ? current + *v : *v;
        to_ = current;
        fromSet_ = true;
        access_.Set(from_);
        return true;
    }

  private:
    Access access_;
    V from_{};
    V to_;
    bool fromSet_ = false;
};

template <class V>
struct FunctionAccess {
    std::function<V()> getter;
    std::function<void(V)> setter;
    bool Alive() const { return true; }
    V Get() const { return getter(); }
    void Set(V v) const { setter(v); }
};

// Holds the material weakly, so a running tween doesn't keep it alive; once it has expired, Set
// does nothing.
struct MaterialColorAccess {
    std::weak_ptr<Material> material;
    int property;
    bool Alive() const { return !material.expired(); }
    Color Get() const { return material.lock()->GetColor(property); }
    void Set(Color c) const {
        if (auto m = material.lock()) m->SetColor(property, c);
    }
};

struct MaterialFloatAccess {
    std::weak_ptr<Material> material;
    int property;
    bool Alive() const { return !material.expired(); }
    float Get() const { return material.lock()->GetFloat(property); }
    void Set(float v) const {
        if (auto m = material.lock()) m->SetFloat(property, v);
    }
};

struct TextColorAccess {
    Ref<TextLabel> label;
    bool Alive() const { return static_cast<bool>(label); }
    Color Get() const { return label->color(); }
    void Set(Color c) const { label->SetColor(c); }
};

struct CustomTrack {
    std::unique_ptr<CustomTrackBase> impl;
    // Null when the tween is bound to no object; otherwise a null life->object ends the track,
    // whatever impl reports.
    detail::Life* life = nullptr;
    bool relative = false;

    bool Alive() const { return AliveCustom(); }
    bool AliveCustom() const { return (life == nullptr || life->object != nullptr) && impl->Alive(); }
    void Start() { impl->Start(relative); }
    void Apply(float s) { impl->Apply(s); }
};

}  // namespace engine::tween_detail
