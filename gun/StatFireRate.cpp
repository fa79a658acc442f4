/*
 * Moves the pause between shots by gate values, holds it within 0.2 to 0.6 seconds and rebuilds
 * the wait object to match.
 */
#include "gun/StatFireRate.h"

#include <algorithm>

#include "gun/GunEvents.h"

void StatFireRate::IncrementalUpgrade() {
    StatBase::IncrementalUpgrade();
    Changed();
}

void StatFireRate::OnUpgrade(float value) {
    // A gate value of 32.5 takes 0.1 seconds off.
    SetCurrentValue(CurrentValue() - value / INCREASE_RATE);
    Changed();
}

void StatFireRate::Changed() {
    SetCurrentValue(std::clamp(CurrentValue(), MIN_VALUE, MAX_VALUE));
    wfs_ = engine::WaitSeconds{CurrentValue()};
    OnStatValueUpdated.Raise();
}

engine::Event<float>& StatFireRate::GateEvent(GunEvents& events) const {
    return events.OnInteractedWithFireRateGate;
}
