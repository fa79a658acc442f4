#include "ui/FlowPanels.h"

#include "ui/FlowEvents.h"

namespace Orv::UI {

void FlowPanel::OnActivate() {
    if (ManagersLoaded()) Subscribe(subs_);
}

void GameStartPanel::Subscribe(Subscriptions& subs) {
    FlowEvents::OnSceneLoaded(subs, [this] { ShowPanel(); });
    FlowEvents::OnLevelStart(subs, [this] { HidePanel(); });
}

void TutorialPanel::Subscribe(Subscriptions& subs) {
    FlowEvents::OnSceneLoaded(subs, [this] { ShowPanel(); });
    FlowEvents::OnLevelStart(subs, [this] { HidePanel(); });
}

void InGamePanel::Subscribe(Subscriptions& subs) {
    FlowEvents::OnLevelStart(subs, [this] { ShowPanel(); });
    FlowEvents::OnLevelFinish(subs, [this] { HidePanel(); });
    FlowEvents::OnStageSuccess(subs, [this] { HidePanel(); });
    FlowEvents::OnStageFail(subs, [this] { HidePanel(); });
}

void BlockInputPanel::Subscribe(Subscriptions& subs) {
    FlowEvents::OnSceneLoaded(subs, [this] { HidePanel(); });
    FlowEvents::OnStageSuccess(subs, [this] { ShowPanel(); });
    FlowEvents::OnStageFail(subs, [this] { ShowPanel(); });
}

}  // namespace Orv::UI
