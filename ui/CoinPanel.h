#pragma once
// The coin counter. It shows the saved balance from its first frame, and on every player-data change
// rolls from the value it shows to the new balance over 0.25 s (a change mid-roll turns from where the
// counter stands, without a jump). No code shows or hides it; only its label changes.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class CoinPanel : public OrvPanel {
  public:
    static constexpr float BALANCE_TWEEN_DURATION = 0.25f;

    engine::Ref<engine::TextLabel> BalanceTextMesh;

    double currentBalance() const { return _currentBalance; }
    void UpdateBalance();

    void BeforeFirstFrame() override { SetDefaultValues(); }
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void SetDefaultValues();
    void ShowBalance(double balance);

    std::string _balanceTweenID;
    double _currentBalance = 0.0;
    engine::Subscriptions subs_;
};

}  // namespace Orv::UI
