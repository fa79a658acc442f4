#pragma once
// A gate's event hub: its contacts, text, visuals, tweens and splash talk only through these.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

class GateEvents : public engine::Component {
  public:
    engine::Event<> OnInteractedWithPlayer;
    engine::Event<> OnInteractedWithProjectile;
    // The gate's new value.
    engine::Event<int> OnValueChanged;
};
