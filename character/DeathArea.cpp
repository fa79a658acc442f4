/*
 * Sends a character straight to KillCharacter, with no damage amount involved; a null collider or
 * another kind of object is ignored.
 */
#include "character/DeathArea.h"

#include "character/Character.h"
#include "engine/physics/Collider.h"

namespace Orv::CharacterSystem {

void DeathArea::OnTriggerEntered(engine::Collider* other) {
    if (Character* character = other ? other->GetComponent<Character>() : nullptr) character->KillCharacter();
}

}  // namespace Orv::CharacterSystem
