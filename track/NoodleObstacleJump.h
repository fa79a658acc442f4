#pragma once
// At the end-game start the obstacle leaves its platform and hops into the end-game head, which eats it
// with its value; then it shrinks away.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class NoodleObstacle;
class ObstacleEvents;

class NoodleObstacleJump : public engine::Component {
  public:
    static constexpr float JUMP_POWER = 1.0f;
    static constexpr float JUMP_DURATION = 1.0f;

    // Set by the template.
    NoodleObstacle* Noodle = nullptr;
    ObstacleEvents* Events = nullptr;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void JumpTween();

    engine::Subscriptions subs_;
};
