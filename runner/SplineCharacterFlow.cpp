// The runner's ties to the game flow: the level start lets it go, a stage result stops it, and the
// finish line completes the stage. Without the managers it subscribes to nothing.
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

void SplineCharacter::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, this,
                 &SplineCharacter::EnableMovement);
    GameManager* game = GameManager::Instance();
    subs_.Listen(game, &GameManager::OnStageSuccess, this, &SplineCharacter::DisableMovement);
    subs_.Listen(game, &GameManager::OnStageFail, this, &SplineCharacter::DisableMovement);
}

void SplineCharacter::OnFinishTriggered() {
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(true);
}

}  // namespace Orv::SplineMovementSystem
