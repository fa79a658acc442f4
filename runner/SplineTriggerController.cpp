/*
 * Relays each track trigger to the SplineCharacter that the follower's parent lookup finds, so the
 * slide and finish logic stays in the character and this component keeps no state.
 */
#include "runner/SplineTriggerController.h"

#include "engine/object/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

namespace {
// A null follower and one without a character both give null, which the handlers take as nothing
// to do.
SplineCharacter* CharacterOf(engine::SplineFollower* user) {
    return user ? user->GetComponentInParent<SplineCharacter>() : nullptr;
}
}  // namespace

void SplineTriggerController::OnEnterSlideArea(engine::SplineFollower* user) {
    if (SplineCharacter* c = CharacterOf(user)) c->OnEnterSlideArea();
}

void SplineTriggerController::OnExitSlideArea(engine::SplineFollower* user) {
    if (SplineCharacter* c = CharacterOf(user)) c->OnExitSlideArea();
}

void SplineTriggerController::OnFinishTriggered(engine::SplineFollower* user) {
    if (SplineCharacter* c = CharacterOf(user)) c->OnFinishTriggered();
}

}  // namespace Orv::SplineMovementSystem
