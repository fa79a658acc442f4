/*
 * Pays out end-game money as a timed routine started by an event. CollectMoney starts
 * CollectMoneyRoutine, which calls Collected once per unit and, after a final wait, completes the
 * stage. Collected hands over a callback that holds the stat's kept reference instead of this
 * component, so the wallet is credited on landing.
 */
#include "endgame/EndGameMoney.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "save/Wallet.h"
#include "services/HapticManager.h"
#include "ui/FloatingCollectableEvents.h"

using Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager;

void EndGameMoney::OnActivate() {
    subs_.Listen(EventManager::OnEndGameMoney, this, &EndGameMoney::CollectMoney);
}

void EndGameMoney::OnDestroyed() {
    if (_collectMoneyRoutine.valid()) StopRoutine(_collectMoneyRoutine);
}

void EndGameMoney::CollectMoney(int count, engine::Vector3 position) {
    _collectMoneyRoutine = StartRoutine(CollectMoneyRoutine(count, position));
}

engine::Routine EndGameMoney::CollectMoneyRoutine(int count, engine::Vector3 position) {
    for (int i = 0; i < count; ++i) {
        Collected(position);
        co_await _collectMoneyRoutineWfs;
    }
    // With a count of 3, units leave at about 0, 0.05 and 0.10 s and the stage completes near 1.15
    // s; a count of zero or less goes straight to this wait.
    co_await _collectMoneyRoutineFinishedWfs;
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(true);
}

void EndGameMoney::Collected(engine::Vector3 position) {
    Orv::Core::HapticManager::Haptic(engine::HapticTypes::MediumImpact);
    // The flight outlives this component when the level goes meanwhile; the unit is still credited.
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise(
        position, [income = &IncomeStat.Kept()] { OnFloatingMovementCompleted(*income); });
}

void EndGameMoney::OnFloatingMovementCompleted(const Orv::IncrimantalIdleSystem::IdleStat& incomeStat) {
    Orv::Wallet::Earn(Orv::ExchangeType::Coin, incomeStat.CurrentValue());
}
