#pragma once
// The probe at the runner's feet: each physics step a ray straight down says whether the runner stands on
// ground, on a platform or is in the air. Ground wins when both lie under it. The ray's length is fixed on
// creation so that it reaches just below world height 0 from where the probe started.
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"

namespace Orv::SplineMovementSystem {

class SplineCharacter;

class GroundCheck : public engine::Component {
  public:
    static constexpr float RAY_OFFSET = 0.1f;

    engine::LayerMask GroundLayer;
    engine::LayerMask PlatformLayer;

    float rayDistance() const { return _rayDistance; }

    void OnCreate() override;
    void PhysicsStep() override;

  private:
    SplineCharacter* Character();

    SplineCharacter* _splineCharacter = nullptr;
    float _rayDistance = 0.0f;
};

}  // namespace Orv::SplineMovementSystem
