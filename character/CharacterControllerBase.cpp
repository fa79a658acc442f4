/*
 * Ties the collider of a controller's object to the life of its character: activation subscribes
 * to the character's die and revive events, and deactivation drops both subscriptions.
 */
#include "character/CharacterControllerBase.h"

#include "character/Character.h"
#include "engine/physics/Collider.h"
#include "save/OrvUtilities.h"

namespace Orv::CharacterSystem {

Character* CharacterControllerBase::Character() {
    // A failed lookup leaves the pointer null, so the next call searches again.
    if (!character) character = GetComponent<Orv::CharacterSystem::Character>();
    return character;
}

void CharacterControllerBase::SetColliderEnabled(bool enabled) {
    // An object without a collider is left as it is.
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void CharacterControllerBase::OnActivate() {
    using C = Orv::CharacterSystem::Character;
    C* c = Character();
    subs_.Listen(c, &C::OnCharacterDie, this, &CharacterControllerBase::DisableCollider);
    subs_.Listen(c, &C::OnCharacterRevive, this, &CharacterControllerBase::EnableCollider);
}

void CharacterControllerBase::OnDeactivate() {
    subs_.Clear();
}

void CharacterControllerBase::Dispose() {
    Utilities::OrvUtilities::DestroyExtended(this);
}

}  // namespace Orv::CharacterSystem
