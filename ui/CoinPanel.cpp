/*
 * Mirrors the wallet's coin balance in a label, rolling a displayed value towards the saved one.
 * The wallet is only read here.
 */
#include "ui/CoinPanel.h"

#include "core/FrameworkEventManager.h"
#include "core/Managers.h"
#include "engine/tween/Tween.h"
#include "save/OrvUtilities.h"
#include "save/Wallet.h"

namespace Orv::UI {

void CoinPanel::OnActivate() {
    if (ManagersLoaded())
        subs_.Listen(Orv::Core::EventManager::OnPlayerDataChange, [this] { UpdateBalance(); });
}

void CoinPanel::SetDefaultValues() {
    _balanceTweenID = TweenIdOf(*this, "BalanceTweenID");
    _currentBalance = Orv::Wallet::Balance(ExchangeType::Coin);
    ShowBalance(_currentBalance);
}

void CoinPanel::UpdateBalance() {
    // A data change can come before the first frame has run SetDefaultValues, so the id is made
    // here if it is still missing.
    if (_balanceTweenID.empty()) _balanceTweenID = TweenIdOf(*this, "BalanceTweenID");
    const double target = Orv::Wallet::Balance(ExchangeType::Coin);
    // Only the tween ends; _currentBalance keeps its value. A roll from 100 to 200 stopped at 140
    // goes on from 140 to the new target.
    engine::Tween::Kill(_balanceTweenID);
    engine::Tween::To<double>([this] { return _currentBalance; }, [this](double v) { _currentBalance = v; },
                              target, BALANCE_TWEEN_DURATION)
        .SetTarget(this)
        .SetEase(engine::Ease::Linear)
        .SetId(_balanceTweenID)
        .OnUpdate([this] { ShowBalance(_currentBalance); });
}

void CoinPanel::ShowBalance(double balance) {
    if (engine::TextLabel* label = BalanceTextMesh.get())
        label->SetText(Orv::Utilities::OrvUtilities::ScoreShow(balance));
}

}  // namespace Orv::UI
