#pragma once
// The gun's event hub: every gun component talks to the others through these events.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

class GunEvents : public engine::Component {
  public:
    // The gun's graphic index (the last machine wall's tier + 1), never below 0.
    engine::Event<int> OnStatScoreUpdated;
    engine::Event<> OnInteractedWithEndGame;
    engine::Event<> OnInteractedWithObstacle;
    // The machine wall's tier + 1.
    engine::Event<int> OnInteractedWithMachineGate;
    // The gate's value.
    engine::Event<float> OnInteractedWithFireRateGate;
    engine::Event<float> OnInteractedWithShootRangeGate;
};
