#pragma once
// Drag steering of the runner: steers only while the runner is controllable, and leans RotateBody into the
// drag (the screen movement in pixels taken as degrees), straightening it again when the drag stops.
#include "engine/math/Vector3.h"
#include "runner/ClampLeanDragTranslate.h"

namespace Orv::SplineMovementSystem {

class SplineCharacter;

class SplineCharacterClampController : public ClampLeanDragTranslate {
  public:
    void Update() override;
    engine::Vector3 targetRotation() const { return _targetRotation; }

  protected:
    void Delta(engine::Vector3 screenDelta) override;
    void Rotate();

  private:
    SplineCharacter* Character();

    SplineCharacter* _splineCharacter = nullptr;
    engine::Vector3 _targetRotation;
};

}  // namespace Orv::SplineMovementSystem
