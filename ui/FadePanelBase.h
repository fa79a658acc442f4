#pragma once
// A panel that fades its alpha in and out. IsPanelShowing turns true when a show is asked for and false
// when a hide is, so a repeated request is skipped. A fade keeps the canvas group's earlier interactable and
// blocks-raycasts settings until its end, where the immediate ShowPanel or HidePanel sets them; a new fade
// kills the running one (its completion never runs) and starts from the alpha reached so far.
#include <functional>
#include <string>

#include "ui/OrvPanel.h"

namespace Orv::UI {

class FadePanelBase : public OrvPanel {
  public:
    bool IsPanelShowing() const { return isPanelShowing_; }

    void OnCreate() override;
    // Immediate, keeping the flag in step; neither looks at the alpha nor stops a running fade.
    void ShowPanel() override;
    void HidePanel() override;

    virtual void ShowPanelAnimated();
    virtual void HidePanelAnimated();

  protected:
    virtual float FadeInDuration() const { return 0.5f; }
    virtual float FadeOutDuration() const { return 0.5f; }
    virtual float ShowDelay() const { return 0.0f; }
    virtual float HideDelay() const { return 0.0f; }
    virtual float MaxFade() const { return 1.0f; }
    virtual float MinFade() const { return 0.0f; }
    virtual void FadeTween(float endValue, float delay, float duration, std::function<void()> onComplete);

    void SetIsPanelShowing(bool value) { isPanelShowing_ = value; }

    std::string _fadeTweenID;

  private:
    bool isPanelShowing_ = false;
};

}  // namespace Orv::UI
