/*
 * Every panel here is a small table from flow events to ShowPanel or HidePanel, and the base
 * applies that table on activation and drops it on deactivation. The panels share no state and
 * never call each other; they stay in step only because they answer the same events.
 */
#include "ui/FlowPanels.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"

namespace Orv::UI {

// Subscribe reads the manager instances, so it runs only once they are loaded.
void FlowPanel::OnActivate() {
    if (ManagersLoaded()) Subscribe(subs_);
}

void GameStartPanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { ShowPanel(); });
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { HidePanel(); });
}

void TutorialPanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { ShowPanel(); });
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { HidePanel(); });
}

void InGamePanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { ShowPanel(); });
    // The finish comes from the level manager and the results from the game manager, so any one of
    // them hides the panel without relying on their order.
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, [this] { HidePanel(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { HidePanel(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, [this] { HidePanel(); });
}

void BlockInputPanel::Subscribe(engine::Subscriptions& subs) {
    // The scene load is what lifts the block; a level start does not.
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { HidePanel(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { ShowPanel(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, [this] { ShowPanel(); });
}

}  // namespace Orv::UI
