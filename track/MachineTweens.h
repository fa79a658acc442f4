#pragma once
// The machine's body punches (height and depth) on every delivery.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class MachineEvents;

class MachineTweens : public engine::Component {
  public:
    static constexpr float PUNCH_DURATION = 0.5f;

    // Set by the template.
    MachineEvents* Events = nullptr;
    engine::Transform* MachineGraphic = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void ScalePunchTween();

    std::string _scalePunchTweenID;
    engine::Subscriptions subs_;
};
