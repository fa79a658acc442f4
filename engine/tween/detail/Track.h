#pragma once
// What a tween animates. A track reads its start value when the tween starts and writes the value for an
// eased position s (0 start, 1 end, beyond for overshoot and incremental loops); with `relative` the end is
// an offset from the start. Tracks are plain classes: the record that owns one (TrackRecord) makes the one
// virtual call per update, and checks that the target still exists before every call.
#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class RandomSource;
}

namespace engine::tween_detail {

// What From(value) carries to a track of any value type.
using AnyValue = std::variant<float, double, int, Vector2, Vector3, Vector4, Color>;

// A lerp that lands exactly on both ends; ints round to the nearest whole number.
template <class V>
V MixValue(V a, V b, float s) {
    if constexpr (std::is_same_v<V, int>) {
        return static_cast<int>(std::lround(static_cast<double>(a) * (1.0 - s) + static_cast<double>(b) * s));
    } else if constexpr (std::is_same_v<V, double>) {
        return a * (1.0 - static_cast<double>(s)) + b * static_cast<double>(s);
    } else {
        return a * (1.0f - s) + b * s;
    }
}

// A value of type V read and written through Access (Get() and Set(V)), mixed linearly between its ends.
template <class V, class Access>
class ValueTrack {
  public:
    static constexpr bool kLoopsIncrementally = true;

    ValueTrack(Access access, V to) : access_(std::move(access)), to_(to) {}

    void Start(RandomSource& /*random*/, bool relative) {
        if (fromSet_) return;
        from_ = access_.Get();
        if (relative) to_ = to_ + from_;
    }
    void Apply(float s) { access_.Set(s == 1.0f ? to_ : MixValue(from_, to_, s)); }
    // Sets the value at once and makes it the start; false when the value has another type.
    bool SetFrom(const AnyValue& value, bool relative) {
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

}  // namespace engine::tween_detail
