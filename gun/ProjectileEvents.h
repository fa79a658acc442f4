#pragma once
// A projectile's event hub: its components talk only through these.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

class ProjectileEvents : public engine::Component {
  public:
    engine::Event<> OnInitialized;  // placed at the muzzle
    engine::Event<> OnFired;        // thrown forward
    engine::Event<> OnInteracted;   // touched an obstacle or a gate
    engine::Event<> OnLifeTimeEnd;  // flew its range
    engine::Event<> OnKilled;       // shrunk away: back to the pool
};
