/*
 * Each panel supplies only its list of events and reactions through Subscribe, while the shared
 * base decides when that list is in force. Handlers are held in the base's subscriptions from
 * activation until deactivation clears them, so a handler that captures the panel is not left
 * behind on a manager.
 */
#include "ui/CustomPanels.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"

// If the managers are not loaded, nothing is subscribed and the panel waits for its next
// activation to try again.
void CustomFlowPanel::OnActivate() {
    if (ManagersLoaded()) Subscribe(subs_);
}

void CustomCoinPanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded,
                [this] { ShowPanelAnimated(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { HidePanelAnimated(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, [this] { HidePanelAnimated(); });
}

void CustomIdleUpgradePanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { ShowPanel(); });
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { HidePanelAnimated(); });
}

void CustomInGamePanel::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { ShowPanelAnimated(); });
    // Three separate events lead to the same hide, so one level start can be followed by more than
    // one hide request.
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, [this] { HidePanelAnimated(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { HidePanelAnimated(); });
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, [this] { HidePanelAnimated(); });
}
