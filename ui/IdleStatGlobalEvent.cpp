/*
 * Each override raises its own event without arguments, so a caller holding the base type can
 * announce a purchase without knowing the stat.
 */
#include "ui/IdleStatGlobalEvent.h"

#include "core/EventManager.h"

void UpgradeIncome::GlobalEventTrigger() {
    EventManager::OnIdleUpgradeIncomeTriggered.Raise();
}
void UpgradeFireRate::GlobalEventTrigger() {
    EventManager::OnIdleUpgradeFireRateTriggered.Raise();
}
void UpgradeShootRange::GlobalEventTrigger() {
    EventManager::OnIdleUpgradeShootRangeTriggered.Raise();
}
