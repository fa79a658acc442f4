#pragma once
// Click punches for buttons: each click completes the running punch at once and punches the button's
// scale again. CustomButtonPunch also plays a rigid-impact haptic and kills its punch when destroyed.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"

namespace Orv::UI {

class ButtonPunch : public engine::Component {
  public:
    float _punchStrength = 0.1f;
    float _punchDuration = 0.15f;

    void PunchTween();
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Ref<engine::Button> _button;
    std::string _punchTweenID;
    engine::Subscriptions subs_;
};

}  // namespace Orv::UI

class CustomButtonPunch : public engine::Component {
  public:
    float PunchStrength = 0.1f;
    float PunchDuration = 1.0f;
    engine::Vector3 PunchScale;

    void PunchTween();
    void KillTween();
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override { KillTween(); }

  private:
    engine::Ref<engine::Button> _button;
    std::string _punchTweenID;
    engine::Subscriptions subs_;
};
