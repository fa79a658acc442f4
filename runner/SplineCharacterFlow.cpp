// The runner's ties to the game flow: the level start lets it go, a stage result stops it, and the
// finish line completes the stage. Without the managers it subscribes to nothing.
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

void SplineCharacter::OnActivate() {
    if (!Managers::Instance()) return;
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLevelStart.AddListener(this, &SplineCharacter::EnableMovement);
    if (GameManager* game = GameManager::Instance()) {
        game->OnStageSuccess.AddListener(this, &SplineCharacter::DisableMovement);
        game->OnStageFail.AddListener(this, &SplineCharacter::DisableMovement);
    }
}

void SplineCharacter::OnDeactivate() {
    if (!Managers::Instance()) return;
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLevelStart.RemoveListener(this, &SplineCharacter::EnableMovement);
    if (GameManager* game = GameManager::Instance()) {
        game->OnStageSuccess.RemoveListener(this, &SplineCharacter::DisableMovement);
        game->OnStageFail.RemoveListener(this, &SplineCharacter::DisableMovement);
    }
}

void SplineCharacter::OnFinishTriggered() {
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(true);
}

}  // namespace Orv::SplineMovementSystem
