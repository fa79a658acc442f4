/*
 * Links a pickup's event hub to the coin payout. A collected event buzzes the device and raises
 * the floating-image event with a callback; the wallet is credited only when that callback runs,
 * through a static method that needs no live pickup.
 */
#include "endgame/Money.h"

#include "endgame/MoneyEvents.h"
#include "engine/object/Transform.h"
#include "save/Wallet.h"
#include "services/HapticManager.h"
#include "ui/FloatingCollectableEvents.h"

using Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager;

void Money::OnActivate() {
    if (Events) subs_.Listen(Events->OnCollected, this, &Money::Collected);
}

void Money::Initialized() {
    if (Events) Events->OnInitialized.Raise();
}

void Money::Collected() {
    Orv::Core::HapticManager::Haptic(engine::HapticTypes::MediumImpact);
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise(
        transform()->position(), [income = &IncomeStat.Kept()] { OnFloatingMovementCompleted(*income); });
}

void Money::OnFloatingMovementCompleted(const Orv::IncrimantalIdleSystem::IdleStat& incomeStat) {
    Orv::Wallet::Earn(Orv::ExchangeType::Coin, incomeStat.CurrentValue());
}
