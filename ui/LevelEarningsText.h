#pragma once
// The success screen's line of what the level earned: the coins gained since the level start, as "+"
// and the short number form, refreshed at the stage success and on every balance change after it (money
// that lands late still counts). Purchases happen before the level starts, so they never show here.
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"

class LevelEarningsText : public engine::Component {
  public:
    engine::TextLabel* Label();
    double Earned() const;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void Refresh();

    double startBalance_ = 0.0;
    bool counting_ = false;
    engine::Ref<engine::TextLabel> label_;
    engine::Subscriptions subs_;
};
