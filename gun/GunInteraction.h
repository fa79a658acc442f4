#pragma once
// The gun's contacts: every touch of an obstacle, a gate, an open machine wall or the end-game start
// becomes an event on the gun's hub, with haptic feedback. At most one machine wall counts per second.
#include "engine/object/Component.h"

class GunEvents;

class GunInteraction : public engine::Component {
  public:
    static constexpr float kMachineWallPause = 1.0f;  // seconds
    static constexpr float kEndGameDelay = 1.0f;      // from the touch to OnEndGameStart

    GunEvents* Events = nullptr;  // set by the template

    void OnTriggerEntered(engine::Collider* other) override;

  private:
    bool _isMachineGateInterruptActive = false;
};
