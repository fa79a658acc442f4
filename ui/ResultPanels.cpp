#include "ui/ResultPanels.h"

#include "core/LevelManager.h"
#include "ui/FlowEvents.h"

namespace Orv::UI {

void ResultPanel::OnActivate() {
    if (!ManagersLoaded()) return;
    FlowEvents::OnSceneLoaded(subs_, [this] {
        isButtonInteracted_ = false;
        HidePanel();
    });
    SubscribeStageEvent(subs_);
}

bool ResultPanel::TakeButtonPress() {
    if (isButtonInteracted_) return false;
    isButtonInteracted_ = true;
    return true;
}

void SuccessPanel::SubscribeStageEvent(Subscriptions& subs) {
    FlowEvents::OnStageSuccess(subs, [this] { ShowPanelAnimated(); });
}

void SuccessPanel::NextButton() {
    if (!TakeButtonPress()) return;
    HidePanelAnimated();
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadNextLevel();
}

void FailPanel::SubscribeStageEvent(Subscriptions& subs) {
    FlowEvents::OnStageFail(subs, [this] { ShowPanelAnimated(); });
}

void FailPanel::RetryButton() {
    if (!TakeButtonPress()) return;
    HidePanelAnimated();
    if (LevelManager* levels = LevelManager::Instance()) levels->ReloadLevel();
}

}  // namespace Orv::UI
