#pragma once
#include "engine/tween/Ease.h"

namespace Orv::UI {

// Animates a panel's transform when it is shown or hidden.
class IUIPanelAnimation {
  public:
    virtual ~IUIPanelAnimation() = default;
    virtual float Duration() const = 0;
    virtual void SetDuration(float value) = 0;
    virtual engine::Ease ShowEase() const = 0;
    virtual void SetShowEase(engine::Ease value) = 0;
    virtual engine::Ease HideEase() const = 0;
    virtual void SetHideEase(engine::Ease value) = 0;
    virtual void DoShowAnimation() = 0;
    virtual void DoHideAnimation() = 0;
};

}  // namespace Orv::UI
