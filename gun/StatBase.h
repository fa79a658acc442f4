#pragma once
// A gun stat based on a bought idle stat. It re-bases from the idle stat whenever a level scene has loaded
// or any idle stat was bought (the id is not looked at), discarding the gate and wall bonuses gathered
// since; in between, gates and machine walls move it through OnUpgrade. Without the managers it listens
// to nothing and stays at 0.
#include "engine/event/Event.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "gun/IStat.h"
#include "save/IdleStat.h"

class GunEvents;

class StatBase : public engine::Component, public IStat {
  public:
    GunEvents* Events = nullptr;  // set by the template

    float CurrentValue() const override { return currentValue_; }
    void SetCurrentValue(float value) override { currentValue_ = value; }
    void OnUpgrade(float /*value*/) override {}

    // Set by the template: the bought stat whose value is the base.
    void SetIdleStat(const Orv::IncrimantalIdleSystem::IdleStat& stat) { IdleStat = stat; }
    const Orv::IncrimantalIdleSystem::IdleStat& idleStat() const { return IdleStat; }

    void OnActivate() override;
    void OnDeactivate() override;

  protected:
    virtual void IncrementalUpgrade();
    // The gate event of the gun this stat takes its bonuses from.
    virtual engine::Event<float>& GateEvent(GunEvents& events) const = 0;

    Orv::IncrimantalIdleSystem::IdleStat IdleStat;

  private:
    float currentValue_ = 0.0f;
    engine::Subscriptions subs_;
};
