#pragma once
// A noodle obstacle's event hub: its contacts, text, fill, drift, shake, boarding, jump and shrinking talk
// only through these.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Transform;
}

class ObstacleEvents : public engine::Component {
  public:
    engine::Event<> OnKilled;
    engine::Event<> OnArrivalToMachine;
    engine::Event<> OnInteractedWithPlayer;
    // Also raised once when the gun bumps the obstacle.
    engine::Event<> OnInteractedWithProjectile;
    engine::Event<> OnInteractedWithEndGame;
    // The platform to board.
    engine::Event<engine::Transform*> OnPlatform;
    // The new value.
    engine::Event<int> OnValueChanged;
};
