#pragma once
// Panel animations: slide in from the side or from above and below, or scale from nothing. A show makes
// the panel visible and interactive at once and then moves it home; a hide moves it away and clears the
// canvas group at the end. The tweens carry no id: a show arriving during a hide is ignored by the panel
// (its alpha is still 1), so the hide completes.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "ui/IUIPanelAnimation.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class UIPanelAnimationPanelBase : public engine::Component, public IUIPanelAnimation {
  public:
    float duration = 1.0f;
    engine::Ease showEase = engine::Ease::OutBack;
    engine::Ease hideEase = engine::Ease::InBack;

    float Duration() const override { return duration; }
    void SetDuration(float value) override { duration = value; }
    engine::Ease ShowEase() const override { return showEase; }
    void SetShowEase(engine::Ease value) override { showEase = value; }
    engine::Ease HideEase() const override { return hideEase; }
    void SetHideEase(engine::Ease value) override { hideEase = value; }

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void DoHideAnimation() override = 0;
    void DoShowAnimation() override = 0;

  protected:
    Orv::UI::OrvPanel* OrvPanel();
    // A completion that clears the panel, if it is still there.
    std::function<void()> HideAtEnd();

  private:
    void ShowListener() { DoShowAnimation(); }
    void HideListener() { DoHideAnimation(); }

    engine::Ref<Orv::UI::OrvPanel> orvPanel_;
    engine::Subscriptions subs_;
};

class HorizontalSlideUIPanelAnimation : public UIPanelAnimationPanelBase {
  public:
    enum class Direction { Left = -1, Right = 1 };
    Direction direction = Direction::Left;

    // Slides in to local x 0.
    void DoShowAnimation() override;
    // Slides out by half the screen width in whole pixels (an odd width drops its half pixel).
    void DoHideAnimation() override;
};

class VerticalSlidePanelAnimation : public UIPanelAnimationPanelBase {
  public:
    enum class Direction { Up = 1, Down = -1 };
    Direction direction = Direction::Up;

    void DoShowAnimation() override;
    // Slides out by the full screen width (the width, not the height).
    void DoHideAnimation() override;
};

class ScaleUIPanelAnimation : public UIPanelAnimationPanelBase {
  public:
    void DoShowAnimation() override;
    void DoHideAnimation() override;
};

}  // namespace Orv::UI
