/*
 * Listens for taps on the InputManager while the component is active and passes each one to the
 * player character's controller.
 */
#include "content/TapToJump.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/ICharacterController.h"
#include "core/Managers.h"
#include "services/InputManager.h"

namespace content {

void TapToJump::Jump() {
    Orv::CharacterSystem::CharacterManager* manager = Orv::CharacterSystem::CharacterManager::Instance();
    Orv::CharacterSystem::Character* player = manager ? manager->Player() : nullptr;
    // The player is looked up afresh on each tap, so a tap without a manager or player does
    // nothing.
    if (!player) return;
    if (Orv::CharacterSystem::ICharacterController* controller = player->CharacterController())
        controller->Jump();
}

void TapToJump::OnActivate() {
    if (!ManagersLoaded()) return;
    using Orv::Core::InputManager;
    subs_.Listen(InputManager::Instance(), &InputManager::OnTapInput, this, &TapToJump::Jump);
}

}  // namespace content
