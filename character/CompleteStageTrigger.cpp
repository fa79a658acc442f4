/*
 * Both trigger callbacks lead to the same check, and OnEnter decides which of them gets through,
 * so entering and then leaving the volume reports the stage once, not twice.
 */
#include "character/CompleteStageTrigger.h"

#include "character/Character.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"

namespace Orv::CharacterSystem {

void CompleteStageTrigger::Complete(engine::Collider* other) {
    Character* character = other ? other->GetComponent<Character>() : nullptr;
    // AI characters and objects without a Character have no effect.
    if (!character || character->ControlType() != CharacterControlType::Player) return;
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(isSuccess);
}

void CompleteStageTrigger::OnTriggerEntered(engine::Collider* other) {
    if (OnEnter) Complete(other);
}

void CompleteStageTrigger::OnTriggerLeft(engine::Collider* other) {
    if (!OnEnter) Complete(other);
}

}  // namespace Orv::CharacterSystem
