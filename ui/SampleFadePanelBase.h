#pragma once
// The simpler fade base of the offline-income samples. A fade kills the running one and tweens the alpha;
// only at its end do interactable and blocks raycasts follow (true after a fade in, false after a fade
// out). There is no showing flag: every request fades again.
#include <string>

#include "ui/OrvPanel.h"

namespace Orv::OfflineIncomeSystemSamples {

class FadePanelBase : public Orv::UI::OrvPanel {
  public:
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float MAX_FADE = 1.0f;
    static constexpr float MIN_FADE = 0.0f;

    void OnCreate() override;
    virtual void ShowPanelAnimated() { FadeTween(MAX_FADE, FADE_IN_DURATION, true); }
    virtual void HidePanelAnimated() { FadeTween(MIN_FADE, FADE_OUT_DURATION, false); }
    void FadeTween(float endValue, float duration, bool isShow);

  protected:
    std::string _fadeTweenID;
};

}  // namespace Orv::OfflineIncomeSystemSamples
