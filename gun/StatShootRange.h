#pragma once
// A projectile's flight time, in seconds: a positive gate value lengthens it.
#include "gun/StatBase.h"

class StatShootRange : public StatBase {
  public:
    static constexpr float MAX_VALUE = 1.8f;
    static constexpr float MIN_VALUE = 1.2f;
    static constexpr float INCREASE_RATE = 0.005f;

    // Raised after every change of the value.
    engine::Event<> OnStatValueUpdated;

    void OnUpgrade(float value) override;

  protected:
    void IncrementalUpgrade() override;
    engine::Event<float>& GateEvent(GunEvents& events) const override;

  private:
    void Changed();
};
