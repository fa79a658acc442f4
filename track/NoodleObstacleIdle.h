#pragma once
// The obstacle's endless drift, set per obstacle; it stops when the gun bumps it.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class ObstacleEvents;

enum class ObstacleDirection { Stay = 0, Left = 1, Right = 2, Forward = 3, Backward = 4 };

class NoodleObstacleIdle : public engine::Component {
  public:
    static constexpr float LENGTHWISE_DISTANCE = 2.0f;  // forward and backward drift, world units
    static constexpr float LENGTHWISE_DURATION = 4.0f;  // seconds, one way

    // Set by the template.
    ObstacleEvents* Events = nullptr;
    ObstacleDirection Direction = ObstacleDirection::Stay;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void BeforeFirstFrame() override { IdleTween(); }
    void OnDestroyed() override { KillTween(); }

  private:
    void IdleTween();
    void KillTween();

    std::string _idleLoopTweenID;
    engine::Subscriptions subs_;
};
