#pragma once
// On a projectile-like object: the first thing it touches takes 1 damage if it can, and the damager is
// destroyed either way.
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class Damager : public engine::Component {
  public:
    static constexpr int kDamage = 1;

    void OnTriggerEntered(engine::Collider* other) override;
    void OnCollided(const engine::Collision& collision) override;

  private:
    void Hit(engine::Collider* other);
    bool spent_ = false;
};

}  // namespace Orv::CharacterSystem
