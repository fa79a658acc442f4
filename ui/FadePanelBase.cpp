/*
 * Animated requests set the flag, then start a fade whose completion calls the immediate version
 * to settle the panel's final state. Both directions share one tween id, so at most one fade
 * drives the alpha.
 */
#include "ui/FadePanelBase.h"

#include "engine/tween/Tween.h"

namespace Orv::UI {

void FadePanelBase::OnCreate() {
    OrvPanel::OnCreate();
    _fadeTweenID = TweenIdOf(*this, "FadeTweenID");
}

void FadePanelBase::ShowPanel() {
    isPanelShowing_ = true;
    SetPanel(1, true, true);
}

void FadePanelBase::HidePanel() {
    isPanelShowing_ = false;
    SetPanel(0, false, false);
}

void FadePanelBase::ShowPanelAnimated() {
    if (isPanelShowing_) return;
    isPanelShowing_ = true;
    FadeTween(MaxFade(), ShowDelay(), FadeInDuration(), [this] { ShowPanel(); });
}

void FadePanelBase::HidePanelAnimated() {
    if (!isPanelShowing_) return;
    isPanelShowing_ = false;
    FadeTween(MinFade(), HideDelay(), FadeOutDuration(), [this] { HidePanel(); });
}

void FadePanelBase::FadeTween(float endValue, float delay, float duration, std::function<void()> onComplete) {
    // Without this, opposite fades would fight over the alpha. With the default timings, a hide
    // asked for 0.2 seconds into a fade from 0 starts at 0.4 and still takes 0.5 seconds.
    engine::Tween::Kill(_fadeTweenID);
    // Bound to the canvas group, which lives and dies with this panel, so the completion never outlives it.
    engine::Tween::Fade(CanvasGroup(), endValue, duration)
        .SetId(_fadeTweenID)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

}  // namespace Orv::UI
