/*
 * Moves the flight time by gate values; a new base and a gate bonus both pass through the same
 * clamp to 1.2 to 1.8 seconds.
 */
#include "gun/StatShootRange.h"

#include <algorithm>

#include "gun/GunEvents.h"

void StatShootRange::IncrementalUpgrade() {
    StatBase::IncrementalUpgrade();
    Changed();
}

void StatShootRange::OnUpgrade(float value) {
    // A gate value of 20 adds 0.1 seconds.
    SetCurrentValue(CurrentValue() + value * INCREASE_RATE);
    Changed();
}

void StatShootRange::Changed() {
    SetCurrentValue(std::clamp(CurrentValue(), MIN_VALUE, MAX_VALUE));
    OnStatValueUpdated.Raise();
}

engine::Event<float>& StatShootRange::GateEvent(GunEvents& events) const {
    return events.OnInteractedWithShootRangeGate;
}
