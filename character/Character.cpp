/*
 * Takes a character from its data to a working brain and on through death and revival, raising an
 * event at the main steps. InitilizeCharacter stores the data, derives the life flags from the
 * level's state, registers with the manager and starts SetupRoutine, which replaces the old brains
 * across a frame boundary. The level events subscribed to in OnActivate later give and take
 * control, and KillCharacter ends in the object's destruction.
 */
#include "character/Character.h"

#include "character/CharacterBrainBase.h"
#include "character/CharacterBrainDataHolder.h"
#include "character/CharacterManager.h"
#include "character/ICharacterBrain.h"
#include "character/ICharacterController.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/object/GameObject.h"
#include "engine/settings/Log.h"
#include "runner/CameraTarget.h"

namespace Orv::CharacterSystem {

ICharacterController* Character::CharacterController() const {
    return controller_.Get(*this);
}

const CharacterMovementData& Character::CharacterMovementData() {
    if (!movementData)
        movementData = characterData ? characterData->CharacterMovementData
                                     : Orv::CharacterSystem::CharacterMovementData{};
    return *movementData;
}

bool Character::IsGrounded() const {
    ICharacterController* controller = CharacterController();
    return controller && controller->IsGrounded();
}

float Character::CurrentSpeed() const {
    ICharacterController* controller = CharacterController();
    return controller ? controller->CurrentSpeed() : 0.0f;
}

void Character::InitilizeCharacter(std::shared_ptr<Orv::CharacterSystem::CharacterData> data) {
    characterData = std::move(data);
    OnCharacterInitilize.Raise(characterData);
    LevelManager* levels = LevelManager::Instance();
    isControlable = levels && levels->IsLevelStarted();
    // Kept opposite to isControlable because ReviveCharacter ignores the living: a character made
    // before the start has to count as dead for the level start to bring it into play. Having no
    // LevelManager counts as not started.
    isDead = !isControlable;
    if (CharacterManager* manager = CharacterManager::Instance()) {
        manager_ = manager;
        manager->AddCharacter(this);
    }
    StartRoutine(SetupRoutine());
}

engine::Routine Character::SetupRoutine() {
    const CharacterControlType type = ControlType();
    // Missing data also reads as None, so characterData can be used without a check after this
    // branch.
    if (type == CharacterControlType::None) {
        OnCharacterSet.Raise();
        co_return;
    }
    engine::Ref<CameraSystem::CameraTarget> cameraTarget = GetComponent<CameraSystem::CameraTarget>();
    for (ICharacterBrain* brain : gameObject()->GetComponentsInChildren<ICharacterBrain>(true))
        brain->Dispose();
    // Dispose on a patrolling brain destroys its navigation agent too. The wait lets the old
    // components go before a new brain looks for an agent on the same object.
    co_await engine::EndOfFrame{};

    BrainClass brainClass = nullptr;
    if (type == CharacterControlType::AI) {
        // An AI character loses its camera target here, while a player character is given one
        // below if it has none.
        if (cameraTarget) engine::Object::Destroy(cameraTarget.get());
        brainClass = CharacterBrainDataHolder::GetBehevior(characterData->CharacterAIType);
        if (!brainClass) {
            engine::Log::Error(std::string("[Character] ") + gameObject()->name() +
                               ": no brain for the AI type " + ToString(characterData->CharacterAIType));
            // Leaves the character without a brain, as the old ones are already disposed of, and
            // OnCharacterSet is not raised.
            co_return;
        }
        brainClass(*gameObject())->Initialize();
    } else {
        brainClass = CharacterBrainDataHolder::GetBehavior(characterData->CharacterPlayerType);
        if (!brainClass) {
            engine::Log::Error(std::string("[Character] ") + gameObject()->name() +
                               ": no brain for the player type " +
                               ToString(characterData->CharacterPlayerType));
            co_return;
        }
        brainClass(*gameObject())->Initialize();
        if (!cameraTarget) gameObject()->AddComponent<CameraSystem::CameraTarget>();
    }
    OnCharacterSet.Raise();
}

void Character::KillCharacter() {
    if (isDead) return;
    // The flags change and the manager drops the character before the event, so listeners already
    // see it dead. A repeated call while dead does nothing, so the event is not raised twice for
    // one death.
    isDead = true;
    isControlable = false;
    if (CharacterManager* manager = CharacterManager::Instance()) manager->RemoveCharacter(this);
    OnCharacterDie.Raise();
    // The delay keeps the object alive while listeners of OnCharacterDie, such as the animation
    // controller, show the death.
    engine::Object::Destroy(gameObject(), kDestroyDelay);
}

void Character::ReviveCharacter() {
    if (!isDead) return;
    isDead = false;
    isControlable = true;
    OnCharacterRevive.Raise();
}

void Character::DamageCharacter(int damage) {
    // Only announces the damage: no health is counted here, and death comes solely through
    // KillCharacter.
    OnCharacterReciveDamage.Raise(damage);
}

void Character::OnActivate() {
    if (!ManagersLoaded()) return;
    LevelManager* levels = LevelManager::Instance();
    subs_.Listen(levels, &LevelManager::OnLevelStart, this, &Character::ReviveCharacter);
    subs_.Listen(levels, &LevelManager::OnLevelFinish, this, &Character::TakeControlAway);
}

void Character::OnDestroyed() {
    // A character destroyed without being killed (its scene unloaded) must not stay listed.
    if (CharacterManager* manager = manager_.get()) manager->Forget(this);
}

}  // namespace Orv::CharacterSystem
