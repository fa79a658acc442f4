#pragma once
// The player record: currency balances. Saved as {"CurrencyData":{"Coin":250.0}}.
#include <map>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "save/ExchangeType.h"

namespace Orv::Utilities {

using CurrencyMap = std::map<ExchangeType, double>;

class PlayerData {
  public:
    // The largest balance a record may hold: beyond 2^53 a double no longer counts single coins.
    static constexpr double kMaxBalance = 9007199254740992.0;

    // A fresh record holds Coin = 0.
    PlayerData();
    // Copies hold their own balances.
    PlayerData(const PlayerData& other);
    PlayerData& operator=(const PlayerData& other);

    CurrencyMap& CurrencyData() { return *currencyData; }
    const CurrencyMap& CurrencyData() const { return *currencyData; }
    // The map object itself, so a manager can share it with the record (ExchaneManager does).
    const std::shared_ptr<CurrencyMap>& CurrencyDataShared() const { return currencyData; }
    void SetCurrencyData(std::shared_ptr<CurrencyMap> map);

  private:
    // Raises OnPlayerDataChange; kept for the framework, nothing calls it.
    void NotifyChange();

    std::shared_ptr<CurrencyMap> currencyData;
};

// Balances are keyed by currency name; reading throws on unknown currencies, non-number balances and
// balances outside 0 to kMaxBalance.
void to_json(nlohmann::json& j, const PlayerData& data);
void from_json(const nlohmann::json& j, PlayerData& data);

}  // namespace Orv::Utilities
