#include "character/CharacterControllerBase.h"

#include "character/Character.h"
#include "engine/physics/Collider.h"
#include "save/OrvUtilities.h"

namespace Orv::CharacterSystem {

Character* CharacterControllerBase::Character() {
    if (!character) character = GetComponent<Orv::CharacterSystem::Character>();
    return character;
}

void CharacterControllerBase::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void CharacterControllerBase::OnActivate() {
    if (Orv::CharacterSystem::Character* c = Character()) {
        c->OnCharacterDie.AddListener(this, &CharacterControllerBase::DisableCollider);
        c->OnCharacterRevive.AddListener(this, &CharacterControllerBase::EnableCollider);
        subscribedTo_ = c;
    }
}

void CharacterControllerBase::OnDeactivate() {
    if (Orv::CharacterSystem::Character* c = subscribedTo_.get()) {
        c->OnCharacterDie.RemoveListener(this, &CharacterControllerBase::DisableCollider);
        c->OnCharacterRevive.RemoveListener(this, &CharacterControllerBase::EnableCollider);
    }
    subscribedTo_.reset();
}

void CharacterControllerBase::Dispose() {
    Utilities::OrvUtilities::DestroyExtended(this);
}

}  // namespace Orv::CharacterSystem
