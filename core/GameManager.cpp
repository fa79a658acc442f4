/*
 * Guards the game and stage events with two flags, so repeated calls raise nothing. A loaded scene
 * clears the stage flag.
 */
#include "core/GameManager.h"

#include "core/LevelManager.h"
#include "core/SceneController.h"

void GameManager::StartGame() {
    if (isGameStarted) return;
    // Set before raising, so a listener that calls StartGame again returns at once.
    isGameStarted = true;
    OnGameStart.Raise();
}

void GameManager::EndGame() {
    if (!isGameStarted) return;
    isGameStarted = false;
    OnGameEnd.Raise();
}

void GameManager::CompeleteStage(bool success) {
    LevelManager* levels = LevelManager::Instance();
    if (!levels || !levels->IsLevelStarted() || isStageCompleted) return;
    if (success)
        OnStageSuccess.Raise();
    else
        OnStageFail.Raise();
    isStageCompleted = true;
}

void GameManager::OnActivate() {
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, this,
                 &GameManager::ClearStageCompleted);
}
