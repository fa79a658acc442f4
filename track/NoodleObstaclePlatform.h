#pragma once
// Boarding: the bumped obstacle counts itself onto the conveyor, becomes a child of its platform and slides
// onto it while the platform already moves.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class NoodleObstacle;
class ObstacleEvents;
namespace engine {
class Transform;
}

class NoodleObstaclePlatform : public engine::Component {
  public:
    static constexpr float MOVE_DURATION = 1.0f;

    // Set by the template.
    NoodleObstacle* Noodle = nullptr;
    ObstacleEvents* Events = nullptr;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void MoveToPlatform(engine::Transform* platform);

    engine::Subscriptions subs_;
};
