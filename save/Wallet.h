#pragma once
// The rules by which the game changes coin balances, in one place. Balances live in the game manager's
// player record (saved on pause and quit); without a game manager there is no record, balances read 0 and
// nothing changes. Every change raises Orv::Core::EventManager::OnPlayerDataChange, so the coin counter
// refreshes; a change that does not happen raises nothing.
#include "save/ExchangeType.h"

namespace Orv {

class Wallet {
  public:
    // The balance of `type`; 0 when the record has no entry for it.
    static double Balance(ExchangeType type);
    // Adds `amount` to the balance.
    static void Earn(ExchangeType type, double amount);
    // Pays `cost` only when the balance is at least `cost`; the balance then drops by `cost` truncated to a
    // whole number. A purchase raises OnCurrencyInteracted with the type and the new balance before
    // OnPlayerDataChange. Returns false, changing nothing, when the balance falls short.
    static bool Spend(ExchangeType type, double cost);
};

}  // namespace Orv
