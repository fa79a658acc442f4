/*
 * Forwards a click to the game manager as a failed stage, or does nothing more without a manager.
 */
#include "ui/RestartButton.h"

#include "core/GameManager.h"

namespace Orv::UI {

void RestartButton::OnPointerClick() {
    engine::Button::OnPointerClick();
    RestartLevel();
}

void RestartButton::RestartLevel() {
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(false);
}

}  // namespace Orv::UI
