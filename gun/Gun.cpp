/*
 * Listens for machine gates while active and turns each index change into a stat bonus.
 */
#include "gun/Gun.h"

#include <algorithm>

#include "gun/GunEvents.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"

void Gun::OnActivate() {
    if (Events) subs_.Listen(Events->OnInteractedWithMachineGate, this, &Gun::StatUpdate);
}

void Gun::OnDeactivate() {
    subs_.Clear();
}

void Gun::StatUpdate(int index) {
    // The bonus follows the difference: going from 1 to 3 gives +60, and repeating 3 gives 0.
    const int step = index - _currentGunIndex;
    _currentGunIndex = index;
    const float bonus = kBonusPerTier * static_cast<float>(step);
    if (FireRate) FireRate->OnUpgrade(bonus);
    if (ShootRange) ShootRange->OnUpgrade(bonus);
    if (Events) Events->OnStatScoreUpdated.Raise(std::max(index, 0));
}
