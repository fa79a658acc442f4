// The runner's ties to the game flow: level start, stage result and the finish line.
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

void SplineCharacter::OnActivate() {}

void SplineCharacter::OnDeactivate() {}

void SplineCharacter::OnFinishTriggered() {}

}  // namespace Orv::SplineMovementSystem
