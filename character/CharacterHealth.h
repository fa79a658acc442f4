#pragma once
// A character's hit points. Damage takes control away for a second, then the character is killed at 0 or
// below, or told it was hit.
#include "character/IDamagable.h"
#include "core/InterfaceBase.h"
#include "engine/event/Subscriptions.h"

namespace Orv::CharacterSystem {

class Character;

class CharacterHealth : public InterfaceBase, public IDamagable {
  public:
    static constexpr float kStunSeconds = 1.0f;

    engine::GameObject* gameObject() const override { return InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return InterfaceBase::transform(); }
    engine::Component* component() override { return InterfaceBase::component(); }
    bool isDestroyed() const override { return InterfaceBase::isDestroyed(); }

    // The nearest Character on this object or its parents, found on first use.
    Orv::CharacterSystem::Character* Character();
    // The character's MaxHealth; it has no setter, since it comes from the character's data.
    int MaxHitPoint();
    // Set to MaxHitPoint on the first read.
    int CurrentHitPoint();
    int InitialDamage() const { return initialDamage; }
    bool IsDisposed() const { return isDisposed; }

    void Damage(int damageAmount) override;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void Initialize() {}

    Orv::CharacterSystem::Character* character = nullptr;
    engine::Subscriptions subs_;
    int currentHitPoint = -1;
    int initialDamage = 1;
    bool isDisposed = false;
};

}  // namespace Orv::CharacterSystem
