/*
 * Runs the success and fail screens on one shared base. The base re-arms the button and hides the
 * panel on scene load, while each subclass picks its stage event and its level action. Both
 * buttons must pass TakeButtonPress before they act.
 */
#include "ui/ResultPanels.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"

namespace Orv::UI {

void ResultPanel::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] {
        isButtonInteracted_ = false;
        HidePanel();
    });
    SubscribeStageEvent(subs_);
}

bool ResultPanel::TakeButtonPress() {
    if (isButtonInteracted_) return false;
    // Set before the caller acts, so a quick second press cannot request another level change.
    isButtonInteracted_ = true;
    return true;
}

void SuccessPanel::SubscribeStageEvent(engine::Subscriptions& subs) {
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { ShowPanelAnimated(); });
}

void SuccessPanel::NextButton() {
    if (!TakeButtonPress()) return;
    // The fade and the level request start together; the scene load later hides the panel even if
    // the fade is unfinished.
    HidePanelAnimated();
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadNextLevel();
}

void FailPanel::SubscribeStageEvent(engine::Subscriptions& subs) {
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, [this] { ShowPanelAnimated(); });
}

void FailPanel::RetryButton() {
    if (!TakeButtonPress()) return;
    HidePanelAnimated();
    if (LevelManager* levels = LevelManager::Instance()) levels->ReloadLevel();
}

}  // namespace Orv::UI
