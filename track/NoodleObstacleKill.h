#pragma once
// The delivered obstacle leaves the conveyor's count and shrinks to nothing; it stays in the scene,
// invisible.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class NoodleObstacle;
class ObstacleEvents;

class NoodleObstacleKill : public engine::Component {
  public:
    static constexpr float KILL_DURATION = 0.3f;

    // Set by the template.
    NoodleObstacle* Noodle = nullptr;
    ObstacleEvents* Events = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void Kill();

    std::string _killTweenID;
    engine::Subscriptions subs_;
};
