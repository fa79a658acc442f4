#pragma once
// The game's own fading panels (on the simpler fade base):
//   CustomCoinPanel: fades in on scene loaded, out on stage success and fail.
//   CustomIdleUpgradePanel (the upgrade buttons): shown at once on scene loaded, fades out on level start.
//   CustomInGamePanel: fades in on level start, out on level finish, stage success and fail.
#include "engine/event/Subscriptions.h"
#include "ui/SampleFadePanelBase.h"

class CustomFlowPanel : public Orv::OfflineIncomeSystemSamples::FadePanelBase {
  public:
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  protected:
    virtual void Subscribe(engine::Subscriptions& subs) = 0;

  private:
    engine::Subscriptions subs_;
};

class CustomCoinPanel : public CustomFlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

class CustomIdleUpgradePanel : public CustomFlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

class CustomInGamePanel : public CustomFlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};
