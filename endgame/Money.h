#pragma once
// A money pickup on the track: collected by the runner's touch, it sends one money image to the coin
// counter, which credits the income stat's value when it lands.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "save/IdleStat.h"

class MoneyEvents;

class Money : public engine::Component {
  public:
    // Set by the template.
    Orv::IncrimantalIdleSystem::IdleStat IncomeStat;
    MoneyEvents* Events = nullptr;

    // Announces a freshly dropped pickup (it pops up).
    void Initialized();
    // A landed image: the income stat's value at that moment, into the coin balance.
    static void OnFloatingMovementCompleted(const Orv::IncrimantalIdleSystem::IdleStat& incomeStat);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void Collected();

    engine::Subscriptions subs_;
};
