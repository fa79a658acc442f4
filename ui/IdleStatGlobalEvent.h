#pragma once
// Announces a purchase of one idle stat on the game hub. The base announces nothing.
#include "engine/object/Component.h"

class IdleStatGlobalEvent : public engine::Component {
  public:
    virtual void GlobalEventTrigger() {}
};

class UpgradeIncome : public IdleStatGlobalEvent {
  public:
    void GlobalEventTrigger() override;
};

class UpgradeFireRate : public IdleStatGlobalEvent {
  public:
    void GlobalEventTrigger() override;
};

class UpgradeShootRange : public IdleStatGlobalEvent {
  public:
    void GlobalEventTrigger() override;
};
