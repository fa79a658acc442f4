/*
 * Gates the drag movement on the runner's control flag and turns the drag into a body lean. Delta
 * gathers the lean in _targetRotation, and Rotate eases the body towards it and then lets it
 * decay.
 */
#include "runner/SplineCharacterClampController.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

SplineCharacter* SplineCharacterClampController::Character() {
    if (!_splineCharacter) _splineCharacter = GetComponentInParent<SplineCharacter>();
    return _splineCharacter;
}

void SplineCharacterClampController::Update() {
    SplineCharacter* c = Character();
    // The lean freezes as well while control is off, since Rotate is skipped.
    if (!c || !c->IsControlable()) return;
    ClampLeanDragTranslate::Update();
    Rotate();
}

void SplineCharacterClampController::Delta(engine::Vector3 screenDelta) {
    if (!EnableBodyRotation) return;
    // With the default limits, a target of 25 and a drag of 10 stop at 30.
    _targetRotation.y = engine::Clamp(_targetRotation.y + screenDelta.x, MinRotateAngle(), MaxRotateAngle());
}

void SplineCharacterClampController::Rotate() {
    if (!EnableBodyRotation || !RotateBody) return;
    const float dt = world().time().deltaTime();
    RotateBody->SetLocalRotation(engine::Quaternion::Slerp(
        RotateBody->localRotation(), engine::Quaternion::Euler(_targetRotation), dt * RotateSpeed()));
    // At dt 0.02 and RecoverySpeed 15 the target loses 30 percent: 30 becomes 21.
    _targetRotation.y = engine::Lerp(_targetRotation.y, 0.0f, dt * RecoverySpeed());
}

}  // namespace Orv::SplineMovementSystem
