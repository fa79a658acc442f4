#pragma once
// A marker that carries a tier; nothing in the game reads it.
#include "engine/object/Component.h"

class MachineGate : public engine::Component {
  public:
    int Tier() const { return tier_; }
    void SetTier(int tier) { tier_ = tier; }

  private:
    int tier_ = 0;
};
