#pragma once
// A money pickup's own hub.
#include "engine/event/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Transform;
}

class MoneyEvents : public engine::Component {
  public:
    engine::Event<> OnInitialized;  // just dropped
    engine::Event<> OnCollected;
    engine::Event<engine::Transform*> OnParentChanged;  // the runner that took it
};
