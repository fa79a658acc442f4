#pragma once
// The success and fail screens. They fade in on their stage event; the button becomes usable when the fade
// ends. The first press starts the fade out and the level change at once; later presses do nothing until
// the next scene loaded re-arms the panel (and hides it at once).
#include "engine/event/Subscriptions.h"
#include "ui/FadePanelBase.h"

namespace Orv::UI {

class ResultPanel : public FadePanelBase {
  public:
    bool IsButtonInteracted() const { return isButtonInteracted_; }

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  protected:
    // Stage success for the success panel, stage fail for the fail panel.
    virtual void SubscribeStageEvent(engine::Subscriptions& subs) = 0;
    // True on the first press since the last scene loaded.
    bool TakeButtonPress();

  private:
    engine::Subscriptions subs_;
    bool isButtonInteracted_ = false;
};

class SuccessPanel : public ResultPanel {
  public:
    // Next: the level manager's LoadNextLevel.
    void NextButton();

  protected:
    void SubscribeStageEvent(engine::Subscriptions& subs) override;
};

class FailPanel : public ResultPanel {
  public:
    // Retry: the level manager's ReloadLevel.
    void RetryButton();

  protected:
    void SubscribeStageEvent(engine::Subscriptions& subs) override;
};

}  // namespace Orv::UI
