#pragma once
// The head's own hub: its parts talk to each other only through these.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

class EndGameHeadEvents : public engine::Component {
  public:
    engine::Event<> OnEat;
    engine::Event<> OnMouthUp;
    engine::Event<int> OnEatCountChange;  // the new EatCount
};
