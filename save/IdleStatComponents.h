#pragma once
// Components that hold an idle stat: a base that owns a run-time copy, one that reacts to upgrades and
// one that performs them.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "save/IdleStat.h"

namespace Orv::IncrimantalIdleSystem {

using IdleStatData = Orv::IncrimantalIdleSystem::IdleStat;

class IStat {
  public:
    virtual ~IStat() = default;
    virtual IdleStatData& IdleStat() = 0;
    virtual void SetIdleStat(const IdleStatData& stat) = 0;
    virtual void Initialize() = 0;
};

class IStatObject : public virtual IStat {
  public:
    virtual void UpdateStat(std::string id) = 0;
};

class IStatUpgrader : public virtual IStat {
  public:
    virtual void UpgradeStat() = 0;
};

class IdleStatBase : public engine::Component, public virtual IStat {
  public:
    // Set by the template: the stat asset (the component works on its own copy after Initialize).
    IdleStatData idleStat;

    IdleStatData& IdleStat() override { return idleStat; }
    void SetIdleStat(const IdleStatData& stat) override { idleStat = stat; }
    // The copy is plain data: levels live in the settings store, so copy and asset stay in step.
    void Initialize() override { idleStat = IdleStatData(idleStat); }
};

class IdleStatObjectBase : public IdleStatBase, public IStatObject {
  public:
    void UpdateStat(std::string id) override = 0;

    void BeforeFirstFrame() override { Initialize(); }
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Subscriptions subs_;
};

class IdleStatUpgraderBase : public IdleStatBase, public IStatUpgrader {
  public:
    // Raises the stored level by one and raises OnStatUpdated with the stat's id. No payment here.
    void UpgradeStat() override;

    void BeforeFirstFrame() override { Initialize(); }
};

}  // namespace Orv::IncrimantalIdleSystem
