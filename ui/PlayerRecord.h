#pragma once
// The coin balances of the player record that the game manager holds. Without a game manager there is no
// record: reads give 0 and credits are dropped.
#include "save/ExchangeType.h"

namespace Orv::Utilities {
class PlayerData;
}

namespace Orv::UI {

Orv::Utilities::PlayerData* PlayerRecord();
double Balance(ExchangeType type);
// Adds to a balance in the player record (the caller announces the change).
void Credit(ExchangeType type, double amount);

}  // namespace Orv::UI
