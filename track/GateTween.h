#pragma once
// The gate's motion: an endless drift set per gate, and a scale punch on every projectile hit. Both stop
// when the gun passes.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GateEvents;

enum class GateDirection { Stay = 0, Left = 1, Right = 2, Forward = 3, Backward = 4 };

class GateTween : public engine::Component {
  public:
    static constexpr float PUNCH_DURATION = 0.2f;
    static constexpr float PUNCH_STRENGTH = 0.1f;
    static constexpr float LENGTHWISE_DISTANCE = 5.0f;  // forward and backward drift, world units
    static constexpr float LENGTHWISE_DURATION = 5.0f;  // seconds, one way

    // Set by the template.
    GateEvents* Events = nullptr;
    GateDirection Direction = GateDirection::Stay;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void BeforeFirstFrame() override { IdleTween(); }
    void OnDestroyed() override { KillTween(); }

  private:
    void IdleTween();
    void KillTween();
    void PunchScaleTween();

    std::string _idleLoopTweenID;
    std::string _punchScaleTweenID;
    engine::Subscriptions subs_;
};
