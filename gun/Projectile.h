#pragma once
// A pooled noodle projectile. One life: Init at the muzzle, fired forward, dying (by a contact or at the
// end of its range) while it shrinks, then back to the pool. Others recognise a projectile by this
// component.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class ProjectileEvents;
namespace engine {
class Transform;
}

class Projectile : public engine::Component {
  public:
    ProjectileEvents* Events = nullptr;  // set by the template

    // Flight time in seconds, handed over by the gun.
    float ShootRange() const { return shootRange_; }

    void Init(float shootRange, engine::Transform* shootPoint);

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    void ReturnToPool();

    float shootRange_ = 0.0f;
    engine::Subscriptions subs_;
};
