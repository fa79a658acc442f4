/*
 * Reads and changes currency amounts directly in the game manager's player record. Each operation
 * fetches the map afresh through Balances(), which gives null without a game manager. Earn and
 * Spend change the amount first and raise events afterwards, so listeners already see the new
 * balance.
 */
#include "save/Wallet.h"

#include <cmath>

#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "save/PlayerData.h"

namespace Orv {

namespace {
Utilities::CurrencyMap* Balances() {
    GameManager* game = GameManager::Instance();
    return game ? &game->PlayerData().CurrencyData() : nullptr;
}
}  // namespace

double Wallet::Balance(ExchangeType type) {
    const Utilities::CurrencyMap* balances = Balances();
    if (!balances) return 0.0;
    auto it = balances->find(type);
    return it == balances->end() ? 0.0 : it->second;
}

void Wallet::Earn(ExchangeType type, double amount) {
    Utilities::CurrencyMap* balances = Balances();
    if (!balances) return;
    (*balances)[type] += amount;
    Core::EventManager::OnPlayerDataChange.Raise();
}

bool Wallet::Spend(ExchangeType type, double cost) {
    Utilities::CurrencyMap* balances = Balances();
    // Written as a negated ">=" so that a NaN cost is refused too.
    if (!balances || !(Balance(type) >= cost)) return false;
    double& balance = (*balances)[type];
    // With a balance of 10 and a cost of 2.9, the balance becomes 8.
    balance -= std::trunc(cost);
    Core::EventManager::OnCurrencyInteracted.Raise(type, balance);
    Core::EventManager::OnPlayerDataChange.Raise();
    return true;
}

}  // namespace Orv
