#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// One point of a spline: where it is, which way the track runs there, and the matching orientation
// (forward along the track, up as close to world up as the track allows).
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::forward();
    Vector3 up = Vector3::up();
    Quaternion rotation;
    double percent = 0.0;

    Vector3 right() const { return Vector3::Cross(up, forward); }
};

}  // namespace engine
