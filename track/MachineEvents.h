#pragma once
// A machine's event hub.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

class MachineEvents : public engine::Component {
  public:
    // A delivered noodle has been credited.
    engine::Event<> OnNoodleAdded;
};
