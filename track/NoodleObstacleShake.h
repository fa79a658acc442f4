#pragma once
// The obstacle's reaction to every hit (and to the gun's bump): a short shake of its graphics, then a scale
// punch. A new hit completes the running ones first.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class ObstacleEvents;
namespace engine {
class GameObject;
}

class NoodleObstacleShake : public engine::Component {
  public:
    static constexpr float SHAKE_DURATION = 0.3f;
    static constexpr float PUNCH_DURATION = 0.3f;
    static constexpr float PUNCH_STRENGTH = 0.1f;

    // Set by the template.
    ObstacleEvents* Events = nullptr;
    engine::GameObject* Visuals = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void OnInteractedWithProjectile();
    void Shake();
    void Punch();

    std::string _shakeTweenID;
    std::string _punchTweenID;
    engine::Subscriptions subs_;
};
