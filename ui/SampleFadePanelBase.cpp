/*
 * Fades a panel's alpha by a tween whose id is built on creation, so OnCreate must run before the
 * first fade.
 */
#include "ui/SampleFadePanelBase.h"

#include "engine/tween/Tween.h"

namespace Orv::OfflineIncomeSystemSamples {

void FadePanelBase::OnCreate() {
    OrvPanel::OnCreate();
    _fadeTweenID = Orv::UI::TweenIdOf(*this, "FadeTweenID");
}

void FadePanelBase::FadeTween(float endValue, float duration, bool isShow) {
    // Fade in and fade out share one id, so this stops an opposite fade from driving the alpha at
    // the same time.
    engine::Tween::Kill(_fadeTweenID);
    engine::CanvasGroup* group = CanvasGroup();
    engine::Tween::Fade(group, endValue, duration)
        .SetId(_fadeTweenID)
        .SetEase(engine::Ease::Linear)
        .OnComplete([group, isShow] {
            group->SetInteractable(isShow);
            group->SetBlocksRaycasts(isShow);
        });
}

}  // namespace Orv::OfflineIncomeSystemSamples
