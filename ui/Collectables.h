#pragma once
// A small framework of pickups that use the money flight. A Collector collects what it touches; a floating
// collectable is collected once (two collectors in the same frame give one flight and one credit), asks
// for a flight from where it is and is destroyed at the end of the frame; its credit runs when the image
// arrives and uses only values copied out of it, so it outlives the pickup.
#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/render/TextLabel.h"
#include "save/ExchangeType.h"

namespace Orv::CollectableSystem {

class Collector;

class ICollectable {
  public:
    virtual ~ICollectable() = default;
    virtual void Collect(Collector* collector) = 0;
};

class CollectableBase : public engine::Component, public ICollectable {
  public:
    // Optional effect made where the pickup was collected.
    const engine::Template* collectEffect = nullptr;

    // The effect (if any), then the rigid-impact haptic.
    void Collect(Collector* collector) override;
};

class Collector : public engine::Component {
  public:
    void OnTriggerEntered(engine::Collider* other) override;
    void OnCollided(const engine::Collision& collision) override;

  private:
    void CollectFrom(engine::GameObject* other);
};

}  // namespace Orv::CollectableSystem

namespace Orv::CollectableSystem::FloatingCollectableSystem {

class FloatingCollectableBase : public CollectableBase {
  public:
    int CurrencyAmount = 1;

    bool IsCollected() const { return _isCollected; }
    void SetIsCollected(bool value) { _isCollected = value; }

    void Collect(Collector* collector) override;
    // Credits CurrencyAmount coins, plays the haptic and announces the change.
    virtual void OnFloatingMovementCompleted();

  protected:
    // The action a request carries: the credit with this pickup's values, runnable after it is gone.
    virtual std::function<void()> CompletionAction();

  private:
    bool _isCollected = false;
};

// An example pickup that bobs and spins; on arrival it only announces its amount.
class GemCollectable : public FloatingCollectableBase {
  public:
    static constexpr float OFFSET_MIN = 0.1f;
    static constexpr float OFFSET_MAX = 0.25f;
    static constexpr float MOVE_DURATION_MIN = 0.5f;
    static constexpr float MOVE_DURATION_MAX = 0.6f;
    static constexpr float ROTATION_DURATION_MIN = 3.0f;
    static constexpr float ROTATION_DURATION_MAX = 5.0f;

    ::ExchangeType ExchangeType = ::ExchangeType::Coin;

    void BeforeFirstFrame() override;
    void OnFloatingMovementCompleted() override;

  protected:
    std::function<void()> CompletionAction() override;
};

// An example counter: counts coin events (one per event, whatever the amount).
class ExampleTextController : public engine::Component {
  public:
    void UpdateText(::ExchangeType exchangeType, double amount);
    float currentCollectedAmount() const { return _currentCollectedAmount; }

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::TextLabel* textMesh();

    engine::Ref<engine::TextLabel> _textMesh;
    float _currentCollectedAmount = 0.0f;
    engine::Subscriptions subs_;
};

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
