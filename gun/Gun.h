#pragma once
// Turns the machine walls the gun passes into its graphic index and a bonus on both stats: each tier
// up is +30, each tier down -30.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GunEvents;
class StatFireRate;
class StatShootRange;

class Gun : public engine::Component {
  public:
    static constexpr float kBonusPerTier = 30.0f;

    // Set by the template.
    GunEvents* Events = nullptr;
    StatFireRate* FireRate = nullptr;
    StatShootRange* ShootRange = nullptr;

    int currentGunIndex() const { return _currentGunIndex; }

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    void StatUpdate(int index);

    int _currentGunIndex = 0;
    engine::Subscriptions subs_;
};
