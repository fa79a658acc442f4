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
    if (!player) return;
    if (Orv::CharacterSystem::ICharacterController* controller = player->CharacterController())
        controller->Jump();
}

void TapToJump::OnActivate() {
    if (!Managers::Instance()) return;
    if (auto* input = Orv::Core::InputManager::Instance())
        input->OnTapInput.AddListener(this, &TapToJump::Jump);
}

void TapToJump::OnDeactivate() {
    if (!Managers::Instance()) return;
    if (auto* input = Orv::Core::InputManager::Instance())
        input->OnTapInput.RemoveListener(this, &TapToJump::Jump);
}

}  // namespace content
