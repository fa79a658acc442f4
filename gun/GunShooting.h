#pragma once
// Fires on its own from the level start: one projectile from the pool, then the fire-rate pause, read
// afresh after every shot. The fire stops when the gun touches the end-game start or the stage or level
// ends. Without the managers the gun never shoots.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

class GunEvents;
class StatFireRate;
class StatShootRange;
namespace engine {
class Transform;
}

class GunShooting : public engine::Component {
  public:
    static constexpr const char* PROJECTILE_POOL_ID = "ProjectilePrefab";

    // Set by the template.
    GunEvents* Events = nullptr;
    StatFireRate* FireRate = nullptr;
    StatShootRange* ShootRange = nullptr;
    engine::Transform* ShootPoint = nullptr;

    bool isShootingActive() const { return _isShootingActive; }
    // Shots fired since the gun was made.
    int shotCount() const { return shots_; }

    void StartShooting();
    void StopShooting();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    engine::Routine ShootRoutine();
    void Shoot();

    bool _isShootingActive = false;
    engine::Routine _shootRoutine;
    int shots_ = 0;
    engine::Subscriptions subs_;
};
