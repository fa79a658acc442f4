#pragma once
// One upgrade on the start screen: shows its stat's id, its level counted from 1 and its price ("$" and the
// short number form), is enabled only while the balance covers the price, and on a press pays the price,
// raises the stat's level and announces the purchase. Every stat upgrade and every balance change refreshes
// whether each button can be paid; only the bought button's texts change.
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "save/IdleStatComponents.h"
#include "ui/IdleStatGlobalEvent.h"

class CustomIdleUpgradeButton : public Orv::IncrimantalIdleSystem::IdleStatUpgraderBase {
  public:
    engine::Ref<::IdleStatGlobalEvent> IdleStatGlobalEvent;
    engine::Ref<engine::TextLabel> StatIDText;
    engine::Ref<engine::TextLabel> StatLevelText;
    engine::Ref<engine::TextLabel> StatCostText;

    engine::Button* Button();
    void UpgradeStat() override;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    bool IsButtonIntractable();
    void CheckBuyablity(const std::string& id);
    void InitializeButton();
    void RefreshTexts();
    void SetInteractable(bool value);

    engine::Ref<engine::Button> _button;
    engine::Subscriptions subs_;
};
