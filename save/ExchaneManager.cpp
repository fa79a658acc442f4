/*
 * Loads on demand: GetData and DoExchange call Init on first use, which points data at the player
 * record's map, and a successful exchange hands that map back to the record.
 */
#include "save/ExchaneManager.h"

#include "engine/settings/Log.h"
#include "save/PlayerDataOwner.h"

namespace Orv::Core {

void ExchaneManager::Init() {
    Load();
    // Set even when Load found no player record; data then stays the empty map it was constructed
    // with.
    isInitialized = true;
}

double ExchaneManager::GetData(ExchangeType exchangeType) {
    if (!isInitialized) Init();
    auto it = data->find(exchangeType);
    return it == data->end() ? 0.0 : it->second;
}

bool ExchaneManager::DoExchange(ExchangeType exchangeType, int diff) {
    if (!isInitialized) Init();
    // A currency not yet in the map is inserted here at 0, whereas GetData reports 0 without
    // inserting.
    double& balance = (*data)[exchangeType];
    balance += diff;
    if (balance < 0.0) {
        balance = 0.0;
        OnExchange.Raise();
        return false;
    }
    OnExchange.Raise();
    Save();
    return true;
}

void ExchaneManager::Load() {
    PlayerDataOwner* owner = PlayerDataOwner::Current();
    if (!owner) {
        engine::Log::Error("ExchaneManager: no player record to exchange on (is there a GameManager?)");
        return;
    }
    data = owner->PlayerData().CurrencyDataShared();
}

void ExchaneManager::Save() {
    if (PlayerDataOwner* owner = PlayerDataOwner::Current()) owner->PlayerData().SetCurrencyData(data);
}

}  // namespace Orv::Core
