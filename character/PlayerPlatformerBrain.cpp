/*
 * Hands the input manager's direction to the character's controller, and damage to the character.
 */
#include "character/PlayerPlatformerBrain.h"

#include "character/Character.h"
#include "services/InputManager.h"

namespace Orv::CharacterSystem {

void PlayerPlatformerBrain::Hit(int damage) {
    if (Orv::CharacterSystem::Character* c = Character()) c->DamageCharacter(damage);
}

void PlayerPlatformerBrain::Logic() {
    Core::InputManager* input = Core::InputManager::Instance();
    ICharacterController* controller = CharacterController();
    if (!input || !controller) return;
    const engine::Vector3 direction = input->InputDirection;
    // Input y becomes z and height stays 0: (0.5, 1) is sent as (0.5, 0, 1).
    controller->Move({direction.x, 0.0f, direction.y});
}

}  // namespace Orv::CharacterSystem
