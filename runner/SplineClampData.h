#pragma once

namespace Orv::SplineMovementSystem {

// Sideways steering and lean of the runner.
struct SplineClampData {
    float MinRotateAngle = -30.0f;
    float MaxRotateAngle = 30.0f;
    float MovementWidth = 4.0f;
    float RotateSpeed = 10.0f;
    float RecoverySpeed = 15.0f;
    float Sensitivity = 2.5f;
};

}  // namespace Orv::SplineMovementSystem
