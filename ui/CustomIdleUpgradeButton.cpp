/*
 * Keeps one stat's button in step with the wallet. Scene loads write the texts, a press goes
 * through UpgradeStat, and stat or balance events only test the price again. The enabled state is
 * worked out afresh from balance and current cost each time, so no copy of it has to be kept in
 * line.
 */
#include "ui/CustomIdleUpgradeButton.h"

#include "engine/object/GameObject.h"

#include "core/FrameworkEventManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "save/OrvUtilities.h"
#include "save/Wallet.h"

// Looked up on first use and then kept. While no button is found the reference stays empty, so the
// next call searches again and callers must accept null.
engine::Button* CustomIdleUpgradeButton::Button() {
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.get();
}

void CustomIdleUpgradeButton::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded,
                 [this] { InitializeButton(); });
    if (engine::Button* button = Button())
        subs_.Listen(button, &engine::Button::onClick, [this] { UpgradeStat(); });
    subs_.Listen(Orv::Core::EventManager::OnStatUpdated, [this](std::string id) { CheckBuyablity(id); });
    // Coins that arrive while the start screen shows (offline income) make a button payable at once.
    subs_.Listen(Orv::Core::EventManager::OnPlayerDataChange, [this] { CheckBuyablity(idleStat.StatID); });
}

bool CustomIdleUpgradeButton::IsButtonIntractable() {
    return Orv::Wallet::Balance(idleStat.ExchangeType) >= idleStat.CurrentCost();
}

void CustomIdleUpgradeButton::SetInteractable(bool value) {
    if (engine::Button* button = Button()) button->SetInteractable(value);
}

// The id is ignored because a purchase of another stat can lower the balance this button depends
// on.
void CustomIdleUpgradeButton::CheckBuyablity(const std::string&) {
    SetInteractable(IsButtonIntractable());
}

void CustomIdleUpgradeButton::RefreshTexts() {
    if (engine::TextLabel* label = StatLevelText.get()) label->SetText(std::to_string(idleStat.Level() + 1));
    if (engine::TextLabel* label = StatCostText.get())
        label->SetText(
            std::string("$").append(Orv::Utilities::OrvUtilities::ScoreShow(idleStat.CurrentCost())));
}

void CustomIdleUpgradeButton::InitializeButton() {
    SetInteractable(IsButtonIntractable());
    if (engine::TextLabel* label = StatIDText.get()) label->SetText(idleStat.StatID);
    RefreshTexts();
}

void CustomIdleUpgradeButton::UpgradeStat() {
    // The price is read at the present level, before the base call raises it. When Spend returns
    // false, the level, the texts and the announcement are left alone.
    if (!Orv::Wallet::Spend(idleStat.ExchangeType, idleStat.CurrentCost())) {
        SetInteractable(false);
        return;
    }
    IdleStatUpgraderBase::UpgradeStat();
    // The raised level can carry a new price, so state and texts are read again before listeners
    // hear of the purchase.
    SetInteractable(IsButtonIntractable());
    RefreshTexts();
    if (::IdleStatGlobalEvent* announcer = IdleStatGlobalEvent.get()) announcer->GlobalEventTrigger();
}
