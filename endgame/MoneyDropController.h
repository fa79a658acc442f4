#pragma once
// Drops a row of money pickups where OnMoneyDrop asks: `count` of them along world z from the point,
// 1/1.5 m apart, one every 0.1 s, each popping up from nothing.
#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
struct Template;
}

class MoneyDropController : public engine::Component {
  public:
    static constexpr float DROP_OFFSET = 1.5f;    // pickups per metre
    static constexpr float kDropInterval = 0.1f;  // seconds

    const engine::Template* MoneyPrefab = nullptr;  // set by the template: a Money

    // On OnMoneyDrop.
    void Create(engine::Vector3 position, int count);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    engine::Routine CreateRoutine(engine::Vector3 position, int count);

    engine::Routine _dropRoutine;
    engine::WaitSeconds _dropWfs{kDropInterval};
    engine::Subscriptions subs_;
};
