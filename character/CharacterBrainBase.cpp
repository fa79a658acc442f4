/*
 * Gives brains their lookups of character and controller, and the final step of their disposal.
 */
#include "character/CharacterBrainBase.h"

#include "character/Character.h"
#include "save/OrvUtilities.h"

namespace Orv::CharacterSystem {

Character* CharacterBrainBase::Character() {
    if (!character) character = GetComponentInParent<Orv::CharacterSystem::Character>();
    return character;
}

ICharacterController* CharacterBrainBase::CharacterController() {
    return controller_.Get(*this);
}

void CharacterBrainBase::Dispose() {
    // A brain that owns further components, as AIPetrolBrain owns its agent, releases them before
    // calling this.
    Utilities::OrvUtilities::DestroyExtended(this);
}

}  // namespace Orv::CharacterSystem
