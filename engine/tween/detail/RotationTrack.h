/*
 * Turns a transform, in local or world space, between two rotations. Start takes the current
 * rotation as the start, unless SetFrom ran first and fixed both ends; Apply then writes the
 * rotation for each eased position.
 */
#pragma once
// A rotation that takes the shortest way (quaternion slerp).
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween_detail {

class RotationTrack {
  public:
    // Incremental loops have no meaning the shortest way.
    static constexpr bool kLoopsIncrementally = false;

    RotationTrack(Transform* transform, bool local, Quaternion to)
        : transform_(transform), local_(local), to_(to) {}

    void Start(RandomSource& /*random*/, bool relative) {
        if (fromSet_) return;
        from_ = Read();
        if (relative) to_ = from_ * to_;
    }
    void Apply(float s) {
        // Both ends are written as stored, without slerp rounding; an s outside 0 to 1 carries on
        // past them.
        Write(s == 1.0f ? to_ : (s == 0.0f ? from_ : Quaternion::SlerpUnclamped(from_, to_, s)));
    }
    bool SetFrom(const AnyValue& value, bool relative) {
        const Vector3* euler = std::get_if<Vector3>(&value);
        if (!euler) return false;
        const Quaternion current = Read();
        from_ = relative ? current * Quaternion::Euler(*euler) : Quaternion::Euler(*euler);
        // The end given to the constructor is dropped: the tween now runs from the given value
        // back to where the transform stood.
        to_ = current;
        fromSet_ = true;
        Write(from_);
        return true;
    }

  private:
    Quaternion Read() const { return local_ ? transform_->localRotation() : transform_->rotation(); }
    void Write(Quaternion q) {
        if (local_)
            transform_->SetLocalRotation(q);
        else
            transform_->SetRotation(q);
    }

    Transform* transform_;
    bool local_;
    Quaternion from_;
    Quaternion to_;
    bool fromSet_ = false;
};

}  // namespace engine::tween_detail
