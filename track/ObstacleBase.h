#pragma once
// Base of every obstacle on the track: the gun and its projectiles recognise an obstacle by it.
#include "engine/object/Component.h"

class ObstacleBase : public engine::Component {
  public:
    // True for good once the gun has touched the obstacle.
    bool IsInvulnerable() const { return isInvulnerable_; }

  protected:
    void SetInvulnerable() { isInvulnerable_ = true; }

  private:
    bool isInvulnerable_ = false;
};
