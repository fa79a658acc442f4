/*
 * Reads and changes currency balances through the game manager's player record, fetched anew on
 * each call.
 */
#include "ui/PlayerRecord.h"

#include "core/GameManager.h"
#include "save/PlayerData.h"

namespace Orv::UI {

Orv::Utilities::PlayerData* PlayerRecord() {
    GameManager* game = GameManager::Instance();
    return game ? &game->PlayerData() : nullptr;
}

double Balance(ExchangeType type) {
    Orv::Utilities::PlayerData* record = PlayerRecord();
    if (!record) return 0.0;
    const auto& balances = record->CurrencyData();
    // Uses find because operator[] would add an entry for a currency that was merely read.
    auto it = balances.find(type);
    return it == balances.end() ? 0.0 : it->second;
}

void Credit(ExchangeType type, double amount) {
    // A currency without an entry starts at 0, so a first credit of 5 leaves 5.
    if (Orv::Utilities::PlayerData* record = PlayerRecord()) record->CurrencyData()[type] += amount;
}

}  // namespace Orv::UI
