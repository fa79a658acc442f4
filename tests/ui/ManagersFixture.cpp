/*
 * Boots the managers over two levels, routes input through a scripted source that tests keep
 * feeding via input_, and supplies the state checks and shortcuts.
 */
#include "ManagersFixture.h"

#include "save/PlayerData.h"
#include "services/InputManager.h"

namespace ui_testing {

ManagersFixture::ManagersFixture() {
    managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}, {"Level2"}}));
    engine::GameObject::Create("InputManager")->AddComponent<Orv::Core::InputManager>();
    input_ = std::make_shared<engine::ScriptedInput>();
    world().input().SetSource(input_);
}

// Alpha must be exactly 1, so a panel in mid-fade is neither Shown nor Hidden.
bool ManagersFixture::Shown(const engine::Component* c) {
    const auto* g = c->GetComponent<engine::CanvasGroup>();
    return g->alpha() == 1.0f && g->interactable() && g->blocksRaycasts();
}

bool ManagersFixture::Hidden(const engine::Component* c) {
    const auto* g = c->GetComponent<engine::CanvasGroup>();
    return g->alpha() == 0.0f && !g->interactable() && !g->blocksRaycasts();
}

double ManagersFixture::Coins() {
    return managers_.game->PlayerData().CurrencyData()[ExchangeType::Coin];
}
// Writes the balance directly and raises no change event.
void ManagersFixture::SetCoins(double coins) {
    managers_.game->PlayerData().CurrencyData()[ExchangeType::Coin] = coins;
}

void ManagersFixture::StartLevel() {
    // The game is started before the level.
    managers_.game->StartGame();
    managers_.levels->StartLevel();
}

}  // namespace ui_testing
