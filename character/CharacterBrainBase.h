#pragma once
// The base of the brains: finds its character and the controller it steers.
#include "character/CachedComponent.h"
#include "character/ICharacterBrain.h"
#include "core/InterfaceBase.h"

namespace Orv::CharacterSystem {

class Character;

class CharacterBrainBase : public InterfaceBase, public ICharacterBrain {
  public:
    engine::GameObject* gameObject() const override { return InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return InterfaceBase::transform(); }
    engine::Component* component() override { return InterfaceBase::component(); }
    bool isDestroyed() const override { return InterfaceBase::isDestroyed(); }

    // The nearest Character on this object or its parents, found on first use.
    Orv::CharacterSystem::Character* Character();
    // Looked up again whenever the one found before is gone (see CachedComponent).
    ICharacterController* CharacterController() override;

    void Logic() override = 0;
    void Initialize() override {}
    // Destroys this brain.
    void Dispose() override;

  private:
    Orv::CharacterSystem::Character* character = nullptr;
    CachedComponent<ICharacterController> controller_;
};

}  // namespace Orv::CharacterSystem
