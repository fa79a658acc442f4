#pragma once
// The time between two shots, in seconds: a positive gate value shortens it.
#include <optional>

#include "engine/routine/Routine.h"
#include "gun/StatBase.h"

class StatFireRate : public StatBase {
  public:
    static constexpr float MAX_VALUE = 0.6f;
    static constexpr float MIN_VALUE = 0.2f;
    static constexpr float INCREASE_RATE = 325.0f;

    // Raised after every change of the value.
    engine::Event<> OnStatValueUpdated;

    // The pause the fire routine waits after a shot; empty until the first change.
    const std::optional<engine::WaitSeconds>& Wfs() const { return wfs_; }

    void OnUpgrade(float value) override;

  protected:
    void IncrementalUpgrade() override;
    engine::Event<float>& GateEvent(GunEvents& events) const override;

  private:
    void Changed();

    std::optional<engine::WaitSeconds> wfs_;
};
