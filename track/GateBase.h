#pragma once
// A gate across the track with a signed value that the gun adds to one of its stats when it passes (the
// kind of stat is the gate's class). Every projectile that hits it raises the value by one. After the gun
// passes any gate, no gate reacts to the gun for DELAY seconds, so neighbouring gates entered together fade
// only once; the gun still takes both values (its own contact handler reads them).
#include "engine/object/Component.h"

class GateEvents;
class GateUI;
class GateVisuals;

class GateBase : public engine::Component {
  public:
    static constexpr float DELAY = 0.5f;  // seconds

    // Set by the template.
    GateEvents* Events = nullptr;
    GateUI* UI = nullptr;
    GateVisuals* Visuals = nullptr;
    int Value = 0;  // set per gate by the level; only projectile hits change it afterwards

    // Shared by every gate: false during the pause after the gun passed one.
    static bool IsInteractionActive() { return _isInteractionActive; }

    void BeforeFirstFrame() override { Setup(); }
    void OnTriggerEntered(engine::Collider* other) override;

  private:
    void Setup();
    void InteractionDelay();

    static inline bool _isInteractionActive = true;
};

class GateFireRate : public GateBase {};
class GateShootRange : public GateBase {};
