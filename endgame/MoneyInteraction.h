#pragma once
// A pickup's contact: the first touch by the runner takes it (its graphic goes to the runner, then the
// pickup is collected); later touches do nothing.
#include "engine/object/Component.h"

class MoneyEvents;

class MoneyInteraction : public engine::Component {
  public:
    MoneyEvents* Events = nullptr;  // set by the template

    bool didCollected() const { return _didCollected; }
    void OnTriggerEntered(engine::Collider* other) override;

  private:
    bool _didCollected = false;
};
