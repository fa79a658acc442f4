#pragma once
// The end-game payout: when the meter arrives, one money unit every 0.05 s flies from the meter to the
// coin counter and credits the income stat's value when it lands; a second after the last, the stage
// completes as a success (also when there was nothing to pay).
#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "save/IdleStat.h"

class EndGameMoney : public engine::Component {
  public:
    static constexpr float kUnitInterval = 0.05f;  // seconds between units
    static constexpr float kFinishedDelay = 1.0f;  // seconds after the last unit

    Orv::IncrimantalIdleSystem::IdleStat IncomeStat;  // set by the template

    // On OnEndGameMoney.
    void CollectMoney(int count, engine::Vector3 position);
    // A landed unit: the income stat's value at that moment, into the coin balance.
    static void OnFloatingMovementCompleted(const Orv::IncrimantalIdleSystem::IdleStat& incomeStat);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    engine::Routine CollectMoneyRoutine(int count, engine::Vector3 position);
    void Collected(engine::Vector3 position);

    engine::Routine _collectMoneyRoutine;
    engine::WaitSeconds _collectMoneyRoutineWfs{kUnitInterval};
    engine::WaitSeconds _collectMoneyRoutineFinishedWfs{kFinishedDelay};
    engine::Subscriptions subs_;
};
