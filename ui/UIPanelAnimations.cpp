/*
 * Animates panels by sliding or scaling them when OrvPanel hands over a show or hide. A show
 * switches the canvas group on at the start so the motion can be seen. A hide leaves it on until
 * the tween completes, when the HideAtEnd callback clears alpha and input. The animations find
 * their panel on their own object.
 */
#include "ui/UIPanelAnimations.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"

namespace Orv::UI {

Orv::UI::OrvPanel* UIPanelAnimationPanelBase::OrvPanel() {
    if (!orvPanel_) orvPanel_ = GetComponent<Orv::UI::OrvPanel>();
    return orvPanel_.get();
}

std::function<void()> UIPanelAnimationPanelBase::HideAtEnd() {
    // The callback holds a reference it can test, because the panel may be destroyed before the
    // tween ends.
    engine::Ref<Orv::UI::OrvPanel> panel(OrvPanel());
    return [panel] {
        if (panel) panel->SetPanel(0, false, false);
    };
}

void UIPanelAnimationPanelBase::OnActivate() {
    Orv::UI::OrvPanel* panel = OrvPanel();
    subs_.Listen(panel, &Orv::UI::OrvPanel::OnPanelShown, this, &UIPanelAnimationPanelBase::ShowListener);
    subs_.Listen(panel, &Orv::UI::OrvPanel::OnPanelHide, this, &UIPanelAnimationPanelBase::HideListener);
}

void HorizontalSlideUIPanelAnimation::DoShowAnimation() {
    if (Orv::UI::OrvPanel* panel = OrvPanel()) panel->SetPanel(1, true, true);
    // The slide returns to local x 0 from either side, so a panel using this animation must have
    // its resting place there.
    engine::Tween::LocalMoveX(transform(), 0.0f, duration).SetEase(showEase);
}

void HorizontalSlideUIPanelAnimation::DoHideAnimation() {
    const int offset = static_cast<int>(direction) * (engine::Screen::width() / 2);
    // The offset is added to the current x: a direction value of 1 on a 1080 wide screen takes a
    // panel from 0 to 540. Until the slide ends the alpha stays above 0, so OrvPanel::ShowPanel
    // does nothing during it.
    const float target = transform()->localPosition().x + static_cast<float>(offset);
    engine::Tween::LocalMoveX(transform(), target, duration).SetEase(hideEase).OnComplete(HideAtEnd());
}

void VerticalSlidePanelAnimation::DoShowAnimation() {
    if (Orv::UI::OrvPanel* panel = OrvPanel()) panel->SetPanel(1, true, true);
    // Local y 0 is the resting place here, and x is left untouched.
    engine::Tween::LocalMoveY(transform(), 0.0f, duration).SetEase(showEase);
}

void VerticalSlidePanelAnimation::DoHideAnimation() {
    const int offset = static_cast<int>(direction) * engine::Screen::width();
    const float target = transform()->localPosition().y + static_cast<float>(offset);
    engine::Tween::LocalMoveY(transform(), target, duration).SetEase(hideEase).OnComplete(HideAtEnd());
}

void ScaleUIPanelAnimation::DoShowAnimation() {
    transform()->SetLocalScale(engine::Vector3::one());
    engine::Tween::Scale(transform(), engine::Vector3::one(), duration)
        .From(engine::Vector3::zero())
        .SetEase(showEase);
    if (Orv::UI::OrvPanel* panel = OrvPanel()) panel->SetPanel(1, true, true);
}

void ScaleUIPanelAnimation::DoHideAnimation() {
    // Starts the shrink from full size, even if a show was still growing the panel.
    transform()->SetLocalScale(engine::Vector3::one());
    engine::Tween::Scale(transform(), engine::Vector3::zero(), duration)
        .SetEase(hideEase)
        .OnComplete(HideAtEnd());
}

}  // namespace Orv::UI
