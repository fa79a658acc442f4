#pragma once

namespace Orv::SplineMovementSystem {

// Forward speeds of the runner, in world units per second.
struct SplineMovementData {
    float DefaultSpeed = 6.0f;
    float SlideSpeed = 8.0f;
    float SpeedBlendDuration = 1.0f;
};

}  // namespace Orv::SplineMovementSystem
