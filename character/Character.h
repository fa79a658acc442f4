#pragma once
// A character's root: its data, whether it is in play, and the events its other components react to.
// Set up by InitilizeCharacter, which registers it with the CharacterManager and gives it the brain of its
// type at the end of the frame. A character made before the level starts is out of play until the level
// start revives it; the level finish takes control away.
#include <memory>
#include <optional>

#include "character/CachedComponent.h"
#include "character/CharacterData.h"
#include "character/CharacterEvents.h"
#include "character/ICharacterController.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace Orv::CharacterSystem {

class CharacterManager;

class Character : public engine::Component {
  public:
    static constexpr float kDestroyDelay = 2.0f;  // seconds from death to the object's destruction

    engine::Event<> OnCharacterRevive;
    engine::Event<> OnCharacterDie;
    engine::Event<> OnCharacterHit;
    engine::Event<> OnCharacterJump;
    engine::Event<> OnCharacterSet;
    HitEvent OnCharacterReciveDamage;
    InitilizeEvent OnCharacterInitilize;

    const std::shared_ptr<Orv::CharacterSystem::CharacterData>& CharacterData() const {
        return characterData;
    }
    void SetCharacterData(std::shared_ptr<Orv::CharacterSystem::CharacterData> data) {
        characterData = std::move(data);
    }
    // Looked up again whenever the one found before is gone (see CachedComponent).
    ICharacterController* CharacterController() const;
    // Taken from the data on first use and kept (the defaults without data).
    const Orv::CharacterSystem::CharacterMovementData& CharacterMovementData();
    CharacterControlType ControlType() const {
        return characterData ? characterData->CharacterControlType : CharacterControlType::None;
    }

    bool isDead = false;
    bool IsControlable() const { return isControlable; }
    void SetIsControlable(bool value) { isControlable = value; }
    bool IsGrounded() const;
    float CurrentSpeed() const;

    void InitilizeCharacter(std::shared_ptr<Orv::CharacterSystem::CharacterData> data);
    void KillCharacter();
    void ReviveCharacter();
    void DamageCharacter(int damage);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    engine::Routine SetupRoutine();
    void TakeControlAway() { isControlable = false; }

    std::shared_ptr<Orv::CharacterSystem::CharacterData> characterData;
    std::optional<Orv::CharacterSystem::CharacterMovementData> movementData;
    bool isControlable = false;
    engine::Ref<CharacterManager> manager_;  // the one it registered with
    mutable CachedComponent<ICharacterController> controller_;
    engine::Subscriptions subs_;
};

}  // namespace Orv::CharacterSystem
