#pragma once
// The base of character controllers: finds its character, offers the jump and landing events, and turns
// the body's collider off while the character is dead.
#include "character/CharacterEvents.h"
#include "character/ICharacterController.h"
#include "core/InterfaceBase.h"
#include "engine/event/Subscriptions.h"

namespace Orv::CharacterSystem {

class Character;

class CharacterControllerBase : public InterfaceBase, public ICharacterController {
  public:
    engine::GameObject* gameObject() const override { return InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return InterfaceBase::transform(); }
    engine::Component* component() override { return InterfaceBase::component(); }
    bool isDestroyed() const override { return InterfaceBase::isDestroyed(); }

    // The Character on the same object, found on first use.
    Orv::CharacterSystem::Character* Character();

    VectorEvent OnJump;
    VectorEvent OnLand;

    void OnActivate() override;
    void OnDeactivate() override;
    void Initialize() override {}
    void Move(engine::Vector3 Direction) override = 0;
    void Jump() override = 0;
    float CurrentSpeed() override = 0;
    // Destroys this controller.
    void Dispose() override;
    engine::Vector3 GetVelocity() override = 0;
    engine::Vector3 GetMovementVelocity() override = 0;
    bool IsGrounded() override = 0;
    void AddMomentum(engine::Vector3 _momentum) override = 0;
    bool IsSliding() override = 0;
    engine::Vector3 GetMomentum() override = 0;

  private:
    void DisableCollider() { SetColliderEnabled(false); }
    void EnableCollider() { SetColliderEnabled(true); }
    void SetColliderEnabled(bool enabled);

    Orv::CharacterSystem::Character* character = nullptr;
    engine::Subscriptions subs_;
};

}  // namespace Orv::CharacterSystem
