#pragma once
// Base of every obstacle on the track: the gun and its projectiles recognise an obstacle by it. The gun's
// touch makes it invulnerable for good and puts it on a new conveyor platform beside the track.
#include "engine/object/Component.h"

class ObstacleEvents;

class ObstacleBase : public engine::Component {
  public:
    ObstacleEvents* Events = nullptr;  // set by the template

    // True for good once the gun has touched the obstacle.
    bool IsInvulnerable() const { return isInvulnerable_; }

    // Handles the gun's touch; subclasses add their own tests.
    void OnTriggerEntered(engine::Collider* other) override;

  protected:
    void SetInvulnerable() { isInvulnerable_ = true; }

  private:
    bool isInvulnerable_ = false;
};
