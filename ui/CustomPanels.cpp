#include "ui/CustomPanels.h"

#include "ui/FlowEvents.h"

namespace FlowEvents = Orv::UI::FlowEvents;

void CustomFlowPanel::OnActivate() {
    if (Orv::UI::ManagersLoaded()) Subscribe(subs_);
}

void CustomCoinPanel::Subscribe(Orv::UI::Subscriptions& subs) {
    FlowEvents::OnSceneLoaded(subs, [this] { ShowPanelAnimated(); });
    FlowEvents::OnStageSuccess(subs, [this] { HidePanelAnimated(); });
    FlowEvents::OnStageFail(subs, [this] { HidePanelAnimated(); });
}

void CustomIdleUpgradePanel::Subscribe(Orv::UI::Subscriptions& subs) {
    FlowEvents::OnSceneLoaded(subs, [this] { ShowPanel(); });
    FlowEvents::OnLevelStart(subs, [this] { HidePanelAnimated(); });
}

void CustomInGamePanel::Subscribe(Orv::UI::Subscriptions& subs) {
    FlowEvents::OnLevelStart(subs, [this] { ShowPanelAnimated(); });
    FlowEvents::OnLevelFinish(subs, [this] { HidePanelAnimated(); });
    FlowEvents::OnStageSuccess(subs, [this] { HidePanelAnimated(); });
    FlowEvents::OnStageFail(subs, [this] { HidePanelAnimated(); });
}
